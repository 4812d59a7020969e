#pragma once
// The consent flow with two privacy-options buttons; they become usable only when both
// are assigned.

#include "Scripts/ConsentFlow.h"

namespace game {

class GDPR2 : public ConsentFlow {
protected:
    std::vector<const OptionalRef<Button>*> privacyButtons() const override;

private:
    // Button to show user consent and privacy settings.
    SV_FIELD(OptionalRef<Button>, _privacyButton2);
};

}  // namespace game
