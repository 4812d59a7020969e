#pragma once
// Timed sequences: C++20 coroutines that wait in seconds of game time.
//
//   Task BuildingDonut() { show(a); co_await wait(3.0f); hide(a); }
//   ...
//   start(BuildingDonut());
//
// A sequence runs to its first wait at the moment it is started, is owned by the component
// that started it and is destroyed with it. Hiding the component's object does not stop it.
// A wait always ends in a later frame: the first frame whose game time has reached the end
// of the wait (wait(0) therefore resumes in the next frame).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace sv {

class Component;
class Scheduler;

// The coroutine type of a sequence body. It does nothing until it is started.
class Task {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        double resumeAt = 0;
        std::uint64_t earliestFrame = 0;
        std::exception_ptr failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Gives up ownership of the coroutine (to the scheduler).
    Handle release() noexcept;

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The awaitable of `co_await wait(seconds)`.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }

// Runs the sequences of one scene. The runtime resumes due sequences once per frame.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Takes the task, runs it to its first wait. A body that throws is ended and reported
    // through the failure handler (the log).
    void start(Component& owner, Task task);
    // Resumes every sequence whose wait is over at game time `now` in frame `frame`.
    void resumeDue(double now, std::uint64_t frame);
    // Destroys every sequence.
    void clear();

    void setClock(double now, std::uint64_t frame) { now_ = now; frame_ = frame; }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    std::size_t running() const { return entries_.size(); }

    using FailureHandler = void (*)(Component& owner, const char* what);
    void setFailureHandler(FailureHandler handler) { onFailure_ = handler; }

private:
    struct Entry {
        Component* owner;
        Task::Handle handle;
    };
    // Resumes one sequence; returns false when it has ended (and was destroyed).
    bool resume(Entry& entry);

    std::vector<Entry> entries_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    FailureHandler onFailure_ = nullptr;
};

}  // namespace sv
