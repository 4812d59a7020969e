#pragma once
// An event of an ad (opened, closed, loaded, …). The game subscribes with the lifetime()
// of the component that listens; the network raises the event between frames only, and a
// subscriber whose receiver has gone is skipped. There is no unsubscribe: a listener stops
// with its receiver, or when the ad is dropped.

#include <functional>
#include <memory>
#include <vector>

namespace sv {

class AdNetwork;

template <class... Args>
class AdEvent {
public:
    using Fn = std::function<void(Args...)>;

    void subscribe(std::weak_ptr<void> receiver, Fn fn) {
        std::erase_if(subscribers_, [](const Subscriber& s) { return s.receiver.expired(); });
        subscribers_.push_back({std::move(receiver), std::move(fn)});
    }

private:
    friend class AdNetwork;

    // Called by the network from a between-frames pump. A copy, so a subscriber may
    // subscribe further listeners while being called.
    void emit(const Args&... args) const {
        const auto subscribers = subscribers_;
        for (const auto& s : subscribers)
            if (!s.receiver.expired()) s.fn(args...);
    }

    struct Subscriber {
        std::weak_ptr<void> receiver;
        Fn fn;
    };
    std::vector<Subscriber> subscribers_;
};

}  // namespace sv
