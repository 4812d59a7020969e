#pragma once
// Jobs done ahead on a few threads, begun in the order given, each answered once by take().
// A job asked for before any thread has begun it is done by the asker, so nobody waits on
// work that has not started; one asked for while another thread does it has the asker do the
// jobs nobody has begun meanwhile, so that no core idles while work is left (with two cores
// and several sets of jobs at once, askers waiting left one idle much of the time). Leaving
// early skips jobs not yet begun; those running end before the jobs go.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

namespace sv {

// A third of the cores this process may run on, at most eight: the content load runs three
// sets of jobs at once (files parsed, pictures read, a scene's includes expanded), and past
// that threads mostly wait for each other on the allocator and the cores. Counted from the
// process's CPU affinity: in a container or under taskset that is fewer than the machine has,
// and more threads than cores cost allocator contention and gain nothing.
unsigned workAheadThreads();

template <class Result>
class WorkAhead {
public:
    // `threads` 0: workAheadThreads().
    explicit WorkAhead(std::vector<std::function<Result()>> jobs, unsigned threads = 0) : jobs_(jobs.size()) {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            jobs_[i].run = std::move(jobs[i]);
            jobs_[i].answer = jobs_[i].promise.get_future();
        }
        if (threads == 0) threads = workAheadThreads();
        const auto count = std::min<std::size_t>(threads, jobs_.size());
        for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    std::size_t size() const { return jobs_.size(); }

    // What job `index` gave, or what it threw. Once per job.
    Result take(std::size_t index) {
        Job& job = jobs_[index];
        doIfUnbegun(job);
        while (job.answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready && doNext()) {
        }
        return job.answer.get();
    }

private:
    struct Job {
        std::function<Result()> run;
        std::promise<Result> promise;
        std::future<Result> answer;
        std::atomic<bool> begun{false};
    };

    void work(std::stop_token stop) {
        while (!stop.stop_requested() && doNext()) {
        }
    }

    // The next job in order unless none is left; false when none was.
    bool doNext() {
        const std::size_t i = next_++;
        if (i >= jobs_.size()) return false;
        doIfUnbegun(jobs_[i]);
        return true;
    }

    static void doIfUnbegun(Job& job) {
        if (job.begun.exchange(true)) return;
        try {
            job.promise.set_value(job.run());
        } catch (...) {
            job.promise.set_exception(std::current_exception());
        }
    }

    std::vector<Job> jobs_;
    std::atomic<std::size_t> next_{0};
    // Last, so they stop and end before the jobs go.
    std::vector<std::jthread> threads_;
};

}  // namespace sv
