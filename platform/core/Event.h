#pragma once
// An event without arguments (a button's click, a double tap, a toggle's change).
//
// Two kinds of listener: persistent ones that content binds ("GameManager.Pushtoroom1"),
// called first in the order bound, and runtime listeners that code adds and removes,
// called after them in the order added. Listeners added or removed while the event is
// being raised take effect from the next raise.

#include <functional>
#include <string>
#include <vector>

namespace sv {

class Event {
public:
    using Fn = std::function<void()>;
    using ListenerId = int;

    // Content's bindings, made by the loader with the call's name ("GameManager.Pushtoroom1").
    void addPersistent(std::string name, Fn fn);
    // Code's listeners. `name` is what the driver reports for one ("ads.close"); may be empty.
    ListenerId addListener(Fn fn, std::string name = {});
    void removeListener(ListenerId id);
    void removeAllListeners();

    void invoke() const;

    // The names of the persistent listeners and of the named runtime listeners; the count is
    // of the runtime listeners, named or not.
    std::vector<std::string> names() const;
    std::size_t listenerCount() const { return runtime_.size(); }

private:
    struct Listener {
        ListenerId id;
        std::string name;
        Fn fn;
    };
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace sv
