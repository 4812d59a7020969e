// The no-connection notice follows the device's reachability frame by frame.

#include "Scripts/NetworkManager.h"

#include <gtest/gtest.h>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace game {
namespace {

// Only the save folder, the fixture content and the scene are set. The notice test below counts on
// the defaults starting with a connection.
sv::Options networkScene(const sv::test::TempDir& save) {
    sv::Options o;
    o.saveDir = save.path();
    o.contentDir = SV_FIXTURE_DIR "/title-classes";
    o.scene = "Network";
    return o;
}

TEST(NetworkManagerTest, NoticeShowsFromTheNextFrameWithoutNetwork) {
    sv::test::TempDir save;
    sv::Driver d(networkScene(save));
    EXPECT_FALSE(d.visible("networkPanel"));
    d.network(false);
    // The switch alone moves nothing on screen: the panel changes when a frame runs, so one frame
    // later it is up.
    EXPECT_FALSE(d.visible("networkPanel"));
    d.frames(1);
    EXPECT_TRUE(d.visible("networkPanel"));
    d.wait(2);
    EXPECT_TRUE(d.visible("networkPanel"));
    d.network(true);
    d.frames(1);
    EXPECT_FALSE(d.visible("networkPanel"));
}

TEST(NetworkManagerTest, AnyConnectionHidesTheNotice) {
    const sv::Reachability kinds[] = {sv::Reachability::ReachableViaCarrierDataNetwork,
                                      sv::Reachability::ReachableViaLocalAreaNetwork};
    for (const sv::Reachability kind : kinds) {
        sv::test::TempDir save;
        sv::Driver d(networkScene(save));
        // Going offline first puts the notice up, so that its absence at the end can only come
        // from the new connection.
        d.network(false);
        d.frames(1);
        d.game().device().setReachability(kind);
        d.frames(1);
        EXPECT_FALSE(d.visible("networkPanel"));
    }
}

TEST(NetworkManagerTest, OfflineStartShowsTheNoticeInTheFirstFrame) {
    sv::test::TempDir save;
    sv::Options o = networkScene(save);
    o.offline = true;
    sv::Driver d(o);
    // No frame is asked for here, so the notice has to be up as soon as the driver is constructed.
    EXPECT_TRUE(d.visible("networkPanel"));
}

}  // namespace
}  // namespace game
