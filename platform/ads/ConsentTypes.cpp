/*
 * Turns consent values into text: a fixed name per status, and for an error its message with the
 * code, as in "No form (code 3)".
 */
#include "platform/ads/ConsentTypes.h"

namespace sv {

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

std::string ConsentError::text() const { return message + " (code " + std::to_string(code) + ")"; }

}  // namespace sv
