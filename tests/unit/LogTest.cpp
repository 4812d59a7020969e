/*
 * Checks that the log keeps its newest lines within a fixed capacity while its count goes on
 * rising, and that sinks receive lines with their level.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(Log, RingKeepsNewestLinesAndCountsAll) {
    Log log(3);
    for (int i = 0; i < 5; ++i) log.info("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines().front().text, "line 2");
    EXPECT_EQ(log.count(), 5u);
    const auto tail = log.since(3);
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail[0].text, "line 3");
    EXPECT_EQ(log.since(0).size(), 3u);  // older lines have left the ring
    EXPECT_TRUE(log.since(5).empty());
}

TEST(Log, AFileThatCannotBeOpenedIsReportedOnce) {
    Log log;
    const std::string path = "/nonexistent-folder/sunnyvilla.log";
    log.addFileSink(path);
    log.info("one");
    log.error("two");
    // The report and the two messages make three; a second report would make four.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("the log file " + path + " cannot be opened"), std::string::npos);
    EXPECT_EQ(log.lines()[1].text, "one");
}

TEST(Log, SinksSeeLevels) {
    Log log;
    std::vector<LogLine> seen;
    log.addSink([&](const LogLine& line) { seen.push_back(line); });
    log.info("a");
    log.error("b");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].level, LogLevel::Error);
    EXPECT_TRUE(log.contains("b"));
    EXPECT_FALSE(log.contains("c"));
}

}  // namespace
}  // namespace sv
