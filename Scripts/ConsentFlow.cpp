/*
 * Runs consent as a chain of callbacks in which each step starts the next: update the consent
 * info, show the form if required, check that ads may be requested, initialise the network, then
 * call googleads1->Start. An error in the update or the form ends the chain before the ads are set
 * up. LoadAndShowConsentForm stands apart from the chain and only loads and shows the form.
 */
#include "Scripts/ConsentFlow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace game {

void ConsentFlow::onStart() {
    for (const OptionalRef<Button>* button : privacyButtons())
        if (*button) (*button)->setInteractable(false);
    const ConsentRequestParameters request{.tagForUnderAgeOfConsent = false};
    services().consent.requestConsentInfoUpdate(
        request, lifetime(), [this](std::optional<ConsentError> error) { OnConsentInfoUpdated(std::move(error)); });
}

void ConsentFlow::OnConsentInfoUpdated(std::optional<ConsentError> consentError) {
    if (consentError) {
        log().info("error consentError = " + consentError->text());
        // The buttons stay disabled here, because UpdatePrivacyButton runs only after the form
        // step.
        return;
    }
    services().consent.loadAndShowConsentFormIfRequired(
        lifetime(), [this](std::optional<ConsentError> error) { OnConsentFormDone(std::move(error)); });
}

void ConsentFlow::OnConsentFormDone(std::optional<ConsentError> formError) {
    // Runs before the error check, so the buttons follow the privacy requirement even when the
    // form failed.
    UpdatePrivacyButton();
    if (formError) {
        log().info("error consentError = " + formError->text());
        return;
    }
    ConsentService& consent = services().consent;
    log().info(std::string("ConsentStatus = ") + consentStatusName(consent.consentStatus()));
    log().info(std::string("CanRequestAds = ") + boolText(consent.canRequestAds()));
    if (!consent.canRequestAds()) return;
    AdNetwork& ads = services().ads;
    // A later refusal in the privacy form must stop the ads at once, not at the next start.
    ads.followConsent(consent);
    ads.setRaiseAdEventsOnMainThread(true);
    ads.initialize(lifetime(), [this](const InitializationStatus&) { googleads1->Start(); });
}

void ConsentFlow::UpdatePrivacyButton() {
    const auto buttons = privacyButtons();
    // The loop below dereferences every button, so all must be assigned; with one of two missing,
    // the other stays disabled as onStart left it.
    const bool allAssigned = std::ranges::all_of(buttons, [](const auto* b) { return static_cast<bool>(*b); });
    if (!allAssigned) return;
    const bool required =
        services().consent.privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
    for (const OptionalRef<Button>* button : buttons) (*button)->setInteractable(required);
}

void ConsentFlow::LoadAndShowConsentForm() {
    log().info("LoadAndShowConsentForm Start!");
    services().consent.loadConsentForm(
        lifetime(), [this](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> loadError) {
            if (loadError) {
                log().info("error loadError = " + loadError->text());
                return;
            }
            form->show(lifetime(), [this](std::optional<ConsentError> showError) {
                if (showError) log().info("error showError = " + showError->text());
            });
        });
}

}  // namespace game
