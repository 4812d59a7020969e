// The Compose table is emptied only for the window's start, and never over the player's own.

#include "app/EmptyComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sv {
namespace {

// getenv gives null only when the variable is unset, so nullopt and an empty string stay two
// different results here.
std::optional<std::string> composeFile() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The variable belongs to the whole process. SetUp notes it and TearDown puts it back, or unsets
// it if there was none, so no test's value leaks into the next.
class EmptyComposeTableTest : public testing::Test {
protected:
    void SetUp() override { saved_ = composeFile(); }
    void TearDown() override {
        if (saved_) setenv("XCOMPOSEFILE", saved_->c_str(), 1);
        else unsetenv("XCOMPOSEFILE");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(EmptyComposeTableTest, PointsAtAnEmptyTableWhileItLivesAndLeavesNoTrace) {
    unsetenv("XCOMPOSEFILE");
    {
        const EmptyComposeTable noTyping;
        EXPECT_EQ(composeFile(), "/dev/null");
    }
    EXPECT_EQ(composeFile(), std::nullopt);
}

TEST_F(EmptyComposeTableTest, KeepsThePlayersOwnTable) {
    // A variable set to an empty string counts as the player's own too, and must survive
    // construction and destruction.
    for (const char* own : {"/home/player/.XCompose", ""}) {
        setenv("XCOMPOSEFILE", own, 1);
        {
            const EmptyComposeTable noTyping;
            EXPECT_EQ(composeFile(), own);
        }
        EXPECT_EQ(composeFile(), own);
    }
}

}  // namespace
}  // namespace sv
