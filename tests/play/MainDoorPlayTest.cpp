// The front door. Its lemon key is found at the very end of chapter one, so a door opened
// with it is a stored flag here, as after an earlier session.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

using MainDoor = MainScenePlay;

TEST_F(MainDoor, ItStaysLockedUntilTheLemonKeyHasOpenedItAndThenOpensWhateverIsSelected) {
    struct Case {
        const char* what;
        bool openedBefore;
        bool tulipSelected;
        const char* sound;
    };
    const Case cases[] = {
        {"a new game, nothing selected", false, false, "Locked"},
        {"a new game, the tulip selected", false, true, "Locked"},
        {"opened in an earlier session, nothing selected", true, false, "Door"},
        {"opened in an earlier session, the tulip selected", true, true, "Door"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startFresh();
        if (c.openedBefore) relaunchHaving({"Gotmaindoor"});
        EXPECT_TRUE(driver().visible("maindoor1")) << "the door is drawn closed at the start";
        if (c.tulipSelected) {
            take("tulip");
            driver().tap("tulip_item");
        }

        EXPECT_THAT(listen("Pushlock").audible, ElementsAre(c.sound));
        EXPECT_EQ(driver().visible("maindoor2"), c.openedBefore);
        EXPECT_EQ(driver().visible("maindoor1"), !c.openedBefore);
        EXPECT_EQ(reachable().contains("Pushlock"), !c.openedBefore);
        if (c.tulipSelected) {
            EXPECT_TRUE(driver().visible("tulip_item")) << "the door used nothing up";
        }
    }
}

}  // namespace
}  // namespace sv::play
