#include "platform/ads/ConsentTypes.h"

namespace sv {

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "?";
}

const char* privacyOptionsStatusName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown: return "Unknown";
        case PrivacyOptionsRequirementStatus::Required: return "Required";
        case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
    }
    return "?";
}

std::string ConsentError::text() const { return message + " (code " + std::to_string(code) + ")"; }

}  // namespace sv
