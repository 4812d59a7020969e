#pragma once
// The consent flow that GDPR (one privacy-options button) and GDPR2 (two) share: at scene
// start it asks the consent service for an update, lets it show its form where consent is
// required, and initialises the ad network only once ads may be requested; then it runs
// the interstitial placement's start-up step. The privacy buttons reopen the form.

#include <optional>
#include <vector>

#include "Scripts/Common.h"
#include "Scripts/GoogleAds1.h"
#include "platform/ads/ConsentService.h"

namespace game {

class ConsentFlow : public Behaviour {
public:
    void LoadAndShowConsentForm();

protected:
    SV_FIELD(ComponentRef<GoogleAds1>, googleads1);
    // Button to show user consent and privacy settings.
    SV_FIELD(OptionalRef<Button>, _privacyButton);

    // Every privacy button the class has, assigned or not.
    virtual std::vector<const OptionalRef<Button>*> privacyButtons() const = 0;

    void onStart() override;

private:
    void OnConsentInfoUpdated(std::optional<ConsentError> consentError);
    void OnConsentFormDone(std::optional<ConsentError> formError);
    // Touches the buttons only when every one of them is assigned.
    void UpdatePrivacyButton();
};

}  // namespace game
