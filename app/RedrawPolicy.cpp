/*
 * Swaps the summaries when a frame is due, so onScreen_ describes what was drawn.
 */
#include "app/RedrawPolicy.h"

#include <utility>

namespace sv {

bool RedrawPolicy::takeUpcoming() {
    if (!stale_ && upcoming_ == onScreen_) return false;
    std::swap(onScreen_, upcoming_);
    stale_ = false;
    return true;
}

}  // namespace sv
