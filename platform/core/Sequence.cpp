#include "platform/core/Sequence.h"

#include <algorithm>

namespace sv {

namespace {
// Float waits written in code (0.2f) are slightly off their decimal value; a frame whose
// time reaches the end within this margin counts as reaching it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

Task::Handle Task::release() noexcept {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

void WaitSeconds::await_suspend(Task::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.resumeAt = promise.scheduler->now() + seconds;
    promise.earliestFrame = promise.scheduler->frame() + 1;
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& entry : entries_) entry.handle.destroy();
    entries_.clear();
}

void Scheduler::start(Component& owner, Task task) {
    Task::Handle handle = task.release();
    if (!handle) return;
    handle.promise().scheduler = this;
    entries_.push_back({&owner, handle});
    // resume() may start further sequences, so work on a copy of the entry.
    Entry entry = entries_.back();
    if (!resume(entry)) {
        std::erase_if(entries_, [&](const Entry& e) { return e.handle == handle; });
    }
}

bool Scheduler::resume(Entry& entry) {
    entry.handle.resume();
    auto& promise = entry.handle.promise();
    if (promise.failure && onFailure_) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            onFailure_(*entry.owner, e.what());
        } catch (...) {
            onFailure_(*entry.owner, "unknown exception");
        }
    }
    if (!entry.handle.done()) return true;
    entry.handle.destroy();
    entry.handle = nullptr;
    return false;
}

void Scheduler::resumeDue(double now, std::uint64_t frame) {
    setClock(now, frame);
    // Sequences started while resuming wait at least until the next frame, so only the
    // entries present now are looked at.
    const std::size_t count = entries_.size();
    std::vector<Task::Handle> due;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& promise = entries_[i].handle.promise();
        if (frame >= promise.earliestFrame && now + kTimeEpsilon >= promise.resumeAt) due.push_back(entries_[i].handle);
    }
    for (Task::Handle handle : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
        if (it == entries_.end()) continue;
        Entry entry = *it;
        if (!resume(entry)) {
            std::erase_if(entries_, [&](const Entry& e) { return e.handle == handle; });
        }
    }
}

}  // namespace sv
