#pragma once
// The consent flow with one privacy-options button.

#include "Scripts/ConsentFlow.h"

namespace game {

class GDPR : public ConsentFlow {
protected:
    std::vector<const OptionalRef<Button>*> privacyButtons() const override;
};

}  // namespace game
