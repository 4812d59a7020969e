#pragma once
// The plain values of the offline consent service.

#include <optional>
#include <string>

namespace sv {

// Whether the player's region asks for consent before ads (`--consent-region eea|other`).
enum class ConsentRegion { Eea, Other };
// A step that fails on purpose, for tests (`--consent-fail update|load|show`).
enum class ConsentFailure { None, Update, LoadForm, ShowForm };

// Unknown until the first information update; Required while the player has not decided
// in a region that asks; Obtained once a decision is stored (either way: canRequestAds()
// tells which); NotRequired where nobody is asked.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* consentStatusName(ConsentStatus status);

// Whether the game must offer a way to change the decision (a privacy-options button).
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// Logged by its text.
struct ConsentError {
    int code = 0;
    std::string message;
    std::string text() const;
};

}  // namespace sv
