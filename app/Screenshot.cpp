#include "app/Screenshot.h"

#include <stdexcept>

namespace sv {

// Drawing lands with the renderer; until then a screenshot is refused plainly.
void saveScreenshot(Game&, const std::string&) { throw std::runtime_error("screenshots need the renderer, which is not built yet"); }

}  // namespace sv
