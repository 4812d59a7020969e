/*
 * Hands ConsentFlow a pointer to the one inherited privacy button.
 */
#include "Scripts/GDPR.h"

namespace game {

std::vector<const OptionalRef<Button>*> GDPR::privacyButtons() const { return {&_privacyButton}; }

}  // namespace game
