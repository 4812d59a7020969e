/*
 * Keeps content's listeners and code's listeners in two separate lists, so that removing listeners
 * from code never drops a binding made by content.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace sv {

// Id 0 is never handed out, as nextId_ starts at 1.
void Event::addPersistent(std::string name, Fn fn) { persistent_.push_back({0, std::move(name), std::move(fn)}); }

Event::ListenerId Event::addListener(Fn fn, std::string name) {
    const ListenerId id = nextId_++;
    runtime_.push_back({id, std::move(name), std::move(fn)});
    return id;
}

// An id that is unknown or already removed does nothing.
void Event::removeListener(ListenerId id) {
    std::erase_if(runtime_, [&](const Listener& l) { return l.id == id; });
}

void Event::removeAllListeners() { runtime_.clear(); }

void Event::invoke() const {
    // Copies, so that listeners may change the lists while being called.
    const auto persistent = persistent_;
    // Copied before the first call, so a runtime listener added by a persistent one waits for the
    // next raise.
    const auto runtime = runtime_;
    for (const auto& l : persistent) l.fn();
    for (const auto& l : runtime) l.fn();
}

std::vector<std::string> Event::names() const {
    std::vector<std::string> out;
    for (const auto& l : persistent_) out.push_back(l.name);
    for (const auto& l : runtime_)
        if (!l.name.empty()) out.push_back(l.name);
    return out;
}

}  // namespace sv
