// Jobs done ahead on a few threads: each answers what it gave or threw, to whoever asks, a
// job asked for before any thread has begun it is done by the asker instead of waited on, and
// an asker waiting for a job begun elsewhere does the jobs not yet begun meanwhile.

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/WorkAhead.h"

namespace sv::test {
namespace {

std::vector<std::function<int()>> squares(int count, int failing) {
    std::vector<std::function<int()>> jobs;
    for (int i = 0; i < count; ++i)
        jobs.emplace_back([i, failing] {
            if (i == failing) throw std::runtime_error("job " + std::to_string(i) + " failed");
            return i * i;
        });
    return jobs;
}

std::string faultOf(WorkAhead<int>& ahead, std::size_t index) {
    try {
        ahead.take(index);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(WorkAhead, AnswersEachJobWithWhatItGaveOrThrew) {
    for (const unsigned threads : {1u, 3u, 0u}) {
        SCOPED_TRACE(threads);
        WorkAhead<int> ahead(squares(40, 7), threads);
        ASSERT_EQ(ahead.size(), 40u);
        for (int i = 39; i >= 0; --i) {
            if (i == 7) EXPECT_EQ(faultOf(ahead, i), "job 7 failed");
            else EXPECT_EQ(ahead.take(i), i * i);
        }
    }
}

// The one thread is held in the first job until the second has been taken: the asker must do
// the second itself, or this never ends.
TEST(WorkAhead, AJobAskedForBeforeItsTurnIsDoneByTheAsker) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::function<std::thread::id()>> jobs;
    jobs.emplace_back([released] {
        released.wait();
        return std::this_thread::get_id();
    });
    jobs.emplace_back([] { return std::this_thread::get_id(); });
    WorkAhead<std::thread::id> ahead(std::move(jobs), 1);
    EXPECT_EQ(ahead.take(1), std::this_thread::get_id());
    release.set_value();
    ahead.take(0);
}

// The one thread is held in the first job until the second has run: an asker waiting for the
// first must do the second meanwhile, or this never ends.
TEST(WorkAhead, AnAskerWaitingForABegunJobDoesTheJobsNotBegunMeanwhile) {
    std::promise<void> begun, release;
    std::vector<std::function<std::thread::id()>> jobs;
    jobs.emplace_back([&] {
        begun.set_value();
        release.get_future().wait();
        return std::this_thread::get_id();
    });
    jobs.emplace_back([&] {
        release.set_value();
        return std::this_thread::get_id();
    });
    WorkAhead<std::thread::id> ahead(std::move(jobs), 1);
    begun.get_future().wait();
    EXPECT_NE(ahead.take(0), std::this_thread::get_id());
    EXPECT_EQ(ahead.take(1), std::this_thread::get_id());
}

TEST(WorkAhead, LeavingEarlySkipsJobsNotBegun) {
    WorkAhead<int> ahead(squares(500, -1), 2);
    EXPECT_EQ(ahead.take(3), 9);
}  // the threads stop and end before the jobs go (a sanitizer run sees a late one)

}  // namespace
}  // namespace sv::test
