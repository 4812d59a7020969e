#pragma once
// Calls a service makes to the game between frames, on the main thread. Each call runs in
// the first pump at or after its due time (game time), in due order and then posting
// order. A call with a receiver is dropped when the receiver has gone by then (a component
// of a scene that was left), so a late answer never reaches freed memory.
//
// Calls posted while a pump runs wait for the next pump, so a call that posts again cannot
// keep one pump going forever.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sv {

class DeferredCalls {
public:
    using Call = std::function<void()>;

    // The service's own work: always runs.
    void post(double dueAt, Call call);
    // Work for a receiver (a component's lifetime()): runs only while it is alive.
    void post(double dueAt, std::weak_ptr<void> receiver, Call call);

    void runDue(double now);

private:
    struct Entry {
        double dueAt;
        std::uint64_t order;
        std::optional<std::weak_ptr<void>> receiver;
        Call call;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace sv
