/*
 * Keeps the player's consent decision and works out from it whether ads may be requested. The
 * constructor reads a stored decision into consented_, an information update turns region and
 * decision into status_, and canRequestAds() combines the two. Forms reach the screen through
 * showForm(), one at a time, and decide() stores the answer and releases the waiting completion.
 * Completions are queued in calls_ and run from pump(), so attach() is needed before answers
 * arrive.
 */
#include "platform/ads/ConsentService.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/ads/ConsentFormView.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/save/SafeFile.h"

namespace sv {

namespace {

ConsentError updateFailed() { return {1, "The consent information could not be updated (failure chosen for this run)."}; }
ConsentError loadFailed() { return {2, "The consent form could not be loaded (failure chosen for this run)."}; }
ConsentError showFailed() { return {3, "The consent form could not be shown (failure chosen for this run)."}; }
ConsentError formUsed() { return {4, "This consent form has already been shown."}; }
ConsentError formOnScreen() { return {5, "Another consent form is on screen."}; }

constexpr const char* kConsentKey = "consent";

}  // namespace

void ConsentForm::show(std::weak_ptr<void> receiver, ConsentCompletion completion) {
    if (used_) {
        service_.calls_.post(service_.now(), std::move(receiver), [completion] { completion(formUsed()); });
        return;
    }
    // Set before showForm() gives its verdict, so a form refused there counts as used too and a
    // new one has to be loaded.
    used_ = true;
    service_.showForm(std::move(receiver), std::move(completion));
}

ConsentService::ConsentService(Log& log, const Device& device, std::filesystem::path saveDirectory, ConsentRegion region,
                               ConsentFailure failure, WritePermission mayWrite)
    : log_(log),
      device_(device),
      directory_(std::move(saveDirectory)),
      region_(region),
      failure_(failure),
      mayWrite_(std::move(mayWrite)) {
    readFile();
}

ConsentService::~ConsentService() = default;

void ConsentService::attach(Runtime& runtime, OverlaySprites sprites) {
    runtime_ = &runtime;
    parts_ = OverlayParts(sprites);
    overlay_ = std::make_unique<Scene>("ConsentOverlay", runtime);
    runtime.addOverlay(*overlay_);
    runtime.addBetweenFrames([this] { pump(); });
}

double ConsentService::now() const { return runtime_ ? runtime_->time() : 0.0; }

bool ConsentService::canRequestAds() const {
    if (status_ == ConsentStatus::NotRequired) return true;
    // Obtained means that the player has answered, not that the answer was yes, so the decision is
    // checked as well. An empty decision compares unequal to true and gives no permission.
    return status_ == ConsentStatus::Obtained && consented_ == true;
}

void ConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& parameters, std::weak_ptr<void> receiver,
                                              ConsentCompletion completion) {
    if (failure_ == ConsentFailure::Update) {
        calls_.post(now(), std::move(receiver), [completion] { completion(updateFailed()); });
        return;
    }
    // The status changes in the pump, not during this call, so callers should wait for the
    // completion before asking for a form. This part has no receiver and takes effect even if the
    // component has gone.
    calls_.post(now(), [this, parameters] {
        parameters_ = parameters;
        const bool asks = region_ == ConsentRegion::Eea;
        // Tests whether a decision exists, not what it is: a stored refusal gives Obtained, so the
        // form is not required again and canRequestAds() stays false.
        status_ = !asks ? ConsentStatus::NotRequired : consented_ ? ConsentStatus::Obtained : ConsentStatus::Required;
        privacyOptions_ = asks ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    });
    calls_.post(now(), std::move(receiver), [completion] { completion(std::nullopt); });
}

void ConsentService::loadAndShowConsentFormIfRequired(std::weak_ptr<void> receiver, ConsentCompletion completion) {
    // Having no form to show is a success, and the completion gets no error.
    if (status_ != ConsentStatus::Required) {
        calls_.post(now(), std::move(receiver), [completion] { completion(std::nullopt); });
        return;
    }
    if (failure_ == ConsentFailure::LoadForm) {
        calls_.post(now(), std::move(receiver), [completion] { completion(loadFailed()); });
        return;
    }
    showForm(std::move(receiver), std::move(completion));
}

void ConsentService::loadConsentForm(std::weak_ptr<void> receiver, FormCompletion completion) {
    if (failure_ == ConsentFailure::LoadForm) {
        calls_.post(now(), std::move(receiver), [completion] { completion(nullptr, loadFailed()); });
        return;
    }
    // Status is not looked at, so a player who has already answered can open the form again and
    // change the choice. The form refers back to this service and must not outlive it.
    calls_.post(now(), std::move(receiver), [this, completion] { completion(std::make_shared<ConsentForm>(*this), std::nullopt); });
}

void ConsentService::showForm(std::weak_ptr<void> receiver, ConsentCompletion completion) {
    if (!runtime_) throw std::logic_error("the consent service is used before it is attached to the runtime");
    const std::optional<ConsentError> problem =
        failure_ == ConsentFailure::ShowForm ? std::optional(showFailed()) : form_ ? std::optional(formOnScreen()) : std::nullopt;
    if (problem) {
        calls_.post(now(), std::move(receiver), [completion, error = *problem] { completion(error); });
        return;
    }
    form_ = &addConsentFormView(parts_, overlay_->root(), device_.isJapanese(), [this] { decide(true); }, [this] { decide(false); });
    // The answer may come much later, so receiver and completion are kept here; one pair is enough
    // because form_ admits a single form.
    formReceiver_ = std::move(receiver);
    formCompletion_ = std::move(completion);
}

void ConsentService::decide(bool consented) {
    // The retired form may still exist until the next pump, and a second press on it ends here.
    if (!form_) return;
    retired_.retire(*form_);
    form_ = nullptr;
    consented_ = consented;
    writeFile();
    // Where consent is not required the status stays as it is, so a refusal given there is stored
    // but does not stop ads.
    if (status_ == ConsentStatus::Required) status_ = ConsentStatus::Obtained;
    calls_.post(now(), std::move(formReceiver_), [completion = std::move(formCompletion_)] { completion(std::nullopt); });
    formReceiver_.reset();
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    formCompletion_ = nullptr;
}

void ConsentService::readFile() {
    const FileRead read = readWholeFile(filePath(), kMaxFileBytes);
    if (!read.exists) return;
    if (!read.error.empty()) {
        // Not a file that was read and found wrong: it stays where it is.
        log_.error("consent: cannot read " + filePath().string() + " (" + read.error + "); asking again");
        return;
    }
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so it takes the same path as a wrong shape. The key is checked first because operator[] on a
    // const object requires it to exist.
    const auto json = nlohmann::json::parse(read.contents, nullptr, false);
    if (json.is_object() && json.contains(kConsentKey) && json[kConsentKey].is_boolean()) {
        consented_ = json[kConsentKey].get<bool>();
        return;
    }
    const std::string what = "cannot be parsed";
    // Moving the file aside changes the save folder, so it needs the same permission as a write;
    // an empty mayWrite_ counts as permission.
    if (mayWrite_ && !mayWrite_()) return log_.error("consent: " + filePath().string() + " " + what + "; asking again");
    const MovedAside moved = moveAside(filePath(), "corrupt");
    if (moved.error.empty()) log_.error("consent: " + filePath().string() + " " + what + "; moved to " + moved.to.string() + ", asking again");
    else log_.error("consent: " + filePath().string() + " " + what + " and could not be moved aside: " + moved.error);
}

void ConsentService::writeFile() {
    if (mayWrite_ && !mayWrite_()) return log_.error("consent: the decision is not stored: another game is using the save folder");
    // Writes {"consent":true} or {"consent":false} and a newline. The decision must be set before
    // this call; if storing fails, it still holds for this run.
    const std::string error = replaceFile(filePath(), nlohmann::json{{kConsentKey, *consented_}}.dump() + "\n");
    if (!error.empty()) log_.error("consent: could not store the decision: " + error);
}

void ConsentService::pump() {
    retired_.destroyAll();
    calls_.runDue(now());
}

}  // namespace sv
