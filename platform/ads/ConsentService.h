#pragma once
// The offline consent service: decides whether the player must be asked for privacy
// consent before ads, shows its own consent form as an overlay above everything, and keeps
// the decision in its own file, Consent.json in the save directory. That file survives
// restarts and new games: the save store's deleteAll() never touches it.
//
// Completions arrive between frames on the main thread, and only while the receiver given
// with the call (a component's lifetime()) is alive.
//
// Where consent is required (ConsentRegion::Eea) the status is Required until a decision
// is stored, then Obtained; elsewhere NotRequired. Ads may be requested where consent is
// not required, or once the player has consented; refusing keeps canRequestAds() false.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/ConsentTypes.h"
#include "platform/ads/DeferredCalls.h"
#include "platform/ads/OverlayParts.h"

namespace sv {

class Device;
class Log;
class Runtime;
class Scene;
class SceneObject;
class ConsentService;

using ConsentCompletion = std::function<void(std::optional<ConsentError> error)>;

// A loaded consent form; each shows once. Holds its service and must not outlive it.
class ConsentForm {
public:
    explicit ConsentForm(ConsentService& service) : service_(service) {}
    // The completion runs once the player has chosen, or with an error when the form
    // cannot be shown (already shown, another form on screen, or a chosen failure).
    void show(std::weak_ptr<void> receiver, ConsentCompletion completion);

private:
    ConsentService& service_;
    bool used_ = false;
};

class ConsentService {
public:
    static constexpr const char* kFileName = "Consent.json";
    static constexpr std::size_t kMaxFileBytes = 4096;

    // Reads the stored decision; a file that cannot be parsed is moved aside
    // (Consent.json.corrupt-N), one that cannot be read is left alone, each with one error
    // line, and the player is asked again. While `mayWrite` answers false (another game
    // holds the save directory) the file is neither moved nor written.
    using WritePermission = std::function<bool()>;
    ConsentService(Log& log, const Device& device, std::filesystem::path saveDirectory, ConsentRegion region,
                   ConsentFailure failure, WritePermission mayWrite = {});
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;
    ~ConsentService();

    // Once the runtime exists: adds the form's overlay, drawn with `sprites`, and the
    // between-frames pump. The service must outlive the runtime (the runtime keeps both).
    void attach(Runtime& runtime, OverlaySprites sprites = {});

    // Consent information: status and requirements are known once an update has completed.
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, std::weak_ptr<void> receiver,
                                  ConsentCompletion completion);
    ConsentStatus consentStatus() const { return status_; }
    bool canRequestAds() const;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const { return privacyOptions_; }
    // What the last update asked with.
    const std::optional<ConsentRequestParameters>& lastParameters() const { return parameters_; }

    // Forms. loadAndShowConsentFormIfRequired completes without a form unless the status is
    // Required; otherwise once the player has chosen.
    void loadAndShowConsentFormIfRequired(std::weak_ptr<void> receiver, ConsentCompletion completion);
    using FormCompletion = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error)>;
    void loadConsentForm(std::weak_ptr<void> receiver, FormCompletion completion);
    bool formShowing() const { return form_ != nullptr; }

    // The stored decision: true for consent, false for refusal, none before any.
    std::optional<bool> decision() const { return consented_; }
    std::filesystem::path filePath() const { return directory_ / kFileName; }

private:
    friend class ConsentForm;

    void showForm(std::weak_ptr<void> receiver, ConsentCompletion completion);
    void decide(bool consented);
    void readFile();
    void writeFile();
    void pump();
    double now() const;

    Log& log_;
    const Device& device_;
    std::filesystem::path directory_;
    ConsentRegion region_;
    ConsentFailure failure_;
    WritePermission mayWrite_;
    Runtime* runtime_ = nullptr;
    OverlayParts parts_;
    std::unique_ptr<Scene> overlay_;
    SceneObject* form_ = nullptr;
    RetiredViews retired_;
    std::weak_ptr<void> formReceiver_;
    ConsentCompletion formCompletion_;
    DeferredCalls calls_;
    std::optional<bool> consented_;
    std::optional<ConsentRequestParameters> parameters_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
};

}  // namespace sv
