// The game reads its content on a thread of its own while the caller's own start-up work
// runs; the game then starts as it would have without it, and errors come out in order.

#include "app/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/content/ContentError.h"
#include "platform/core/Scene.h"
#include "tests/support/World.h"

namespace sv {
namespace {

Options demo(const test::TempDir& dir) {
    Options o;
    o.scene = "Demo";
    o.saveDir = dir.path() / "save";
    return o;
}

TEST(GameStart, TheCallersWorkRunsOnItsThreadWhileTheContentIsRead) {
    const test::TempDir dir;
    int runs = 0;
    std::thread::id ranOn;
    Game game(demo(dir), FrontEnd::Headless, {}, [&] {
        ++runs;
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    ASSERT_NE(game.runtime().scene(), nullptr);
    EXPECT_EQ(game.runtime().scene()->name(), "Demo");
}

TEST(GameStart, MalformedContentStillStopsTheStart) {
    const test::TempDir dir;
    dir.write("content/Demo/scene.json", "{\"scene\": \"Demo\", \"objects\": [");
    Options o = demo(dir);
    o.contentDir = dir.path() / "content";
    bool ran = false;
    EXPECT_THROW(Game(o, FrontEnd::Headless, {}, [&] { ran = true; }), ContentError);
    EXPECT_TRUE(ran);
}

TEST(GameStart, WhatTheCallersWorkThrowsComesFirst) {
    const test::TempDir dir;
    dir.write("content/Demo/scene.json", "not json");
    Options o = demo(dir);
    o.contentDir = dir.path() / "content";
    try {
        Game(o, FrontEnd::Headless, {}, [] { throw std::runtime_error("no display"); });
        ADD_FAILURE() << "the game started";
    } catch (const ContentError&) {
        ADD_FAILURE() << "the content's error came first";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no display");
    }
}

// A content folder whose reading fails for a fault that is not the content's own: a link
// that leads to itself, which the file system refuses to follow.
std::filesystem::path contentTheFileSystemRefuses(const test::TempDir& dir) {
    const std::filesystem::path content = dir.path() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::create_symlink("loop", content / "loop");
    return content;
}

// On the reading's own thread (a window's start) and on the caller's (headless) alike, the
// fault reaches the caller as one that says the content could not be read, and why.
TEST(GameStart, AFaultReadingTheContentOnAnyThreadEndsTheStartSayingSo) {
    for (const bool beside : {true, false}) {
        SCOPED_TRACE(beside ? "read beside the caller's work" : "read by the caller");
        const test::TempDir dir;
        Options o = demo(dir);
        o.contentDir = contentTheFileSystemRefuses(dir);
        try {
            if (beside) Game(o, FrontEnd::Headless, {}, [] {});
            else Game(o, FrontEnd::Headless);
            ADD_FAILURE() << "the game started";
        } catch (const ContentUnreadable& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith("the content could not be read: "));
            EXPECT_THAT(e.what(), ::testing::HasSubstr((o.contentDir / "loop").string()));
        }
    }
}

}  // namespace
}  // namespace sv
