/*
 * A queue of calls kept in posting order; each entry carries a rising number, and runDue() takes
 * out the due entries, sorts them and runs them.
 */
#include "platform/ads/DeferredCalls.h"

#include <algorithm>

namespace sv {

void DeferredCalls::post(double dueAt, Call call) { entries_.push_back({dueAt, nextOrder_++, std::nullopt, std::move(call)}); }

void DeferredCalls::post(double dueAt, std::weak_ptr<void> receiver, Call call) {
    entries_.push_back({dueAt, nextOrder_++, std::move(receiver), std::move(call)});
}

void DeferredCalls::runDue(double now) {
    // Due entries leave entries_ before the first call runs, so a call that posts may grow
    // entries_ without disturbing this loop.
    std::vector<Entry> due;
    const auto firstLater = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.dueAt <= now; });
    std::move(entries_.begin(), firstLater, std::back_inserter(due));
    entries_.erase(entries_.begin(), firstLater);
    // Entries posted as 5.0, 3.0, 5.0 run second, first, third: equal times fall back to posting
    // order.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
    });
    for (const Entry& e : due) {
        // An empty weak_ptr counts as expired, so a call posted with one is dropped; only the
        // overload without a receiver skips this test.
        if (e.receiver && e.receiver->expired()) continue;
        e.call();
    }
}

}  // namespace sv
