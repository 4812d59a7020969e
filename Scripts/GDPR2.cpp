/*
 * Hands ConsentFlow the inherited button first, then its own second one.
 */
#include "Scripts/GDPR2.h"

namespace game {

std::vector<const OptionalRef<Button>*> GDPR2::privacyButtons() const { return {&_privacyButton, &_privacyButton2}; }

}  // namespace game
