#pragma once
// How work begun beside the caller with std::async runs: on a thread of its own, or, in a
// build without threads (the web page), on the caller's when its answer is first asked for.

#include <future>

namespace sv {

#ifdef __EMSCRIPTEN__
inline constexpr std::launch kBeside = std::launch::deferred;
#else
inline constexpr std::launch kBeside = std::launch::async;
#endif

}  // namespace sv
