// The handbag lock, the one combination lock of the entrance: its three wheels take the
// napkin's counts (three cats, five stars, one moon) only once the napkin has been read.
// The other seven locks sit in placeholder views of later areas that no tap reaches yet.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HandbagLock : public MainScenePlay {
protected:
    void readNapkin() { play({"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom1"}); }
    void openLockCloseUp() { play({"Pushtoroom4", "Pushtoroom3", "Pushtohandbag", "Pushbaglock"}); }
    void leaveLockCloseUp() { play({"Pushbaglockclose", "PushBackto3", "Pushtoroom4", "Pushtoroom1"}); }

    // Turns the wheels from 0 onto 3, 5, 1; returns what the last turn sounded.
    Heard enterCode() {
        pressTimes("Pushhb1", 3);
        pressTimes("Pushhb2", 5);
        return listen("Pushhb3");
    }
    std::vector<std::string> dialPictures() const { return {spriteOf("hb1"), spriteOf("hb2"), spriteOf("hb3")}; }
};

TEST_F(HandbagLock, BeforeTheNapkinTheCodeTurnsTheWheelsAndOpensNothing) {
    openLockCloseUp();
    EXPECT_THAT(listen("Pushhb1").audible, ElementsAre("Click"));
    pressTimes("Pushhb1", 2);
    pressTimes("Pushhb2", 5);
    EXPECT_THAT(listen("Pushhb3").audible, ElementsAre("Click"));
    EXPECT_THAT(dialPictures(), ElementsAre("lock_hb_3", "lock_hb_5", "lock_hb_1"));
    EXPECT_FALSE(driver().flag("Gotbaglock"));

    press("Pushbaglockclose");
    EXPECT_TRUE(driver().visible("baglock"));
    EXPECT_FALSE(driver().visible("unlock2"));
    EXPECT_THAT(listen("Pushbaglid1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("baglid1"));
}

TEST_F(HandbagLock, AfterTheNapkinTheCodeOpensTheLockAndTheLid) {
    readNapkin();
    openLockCloseUp();
    EXPECT_THAT(enterCode().audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().flag("Gotbaglock"));

    press("Pushbaglockclose");
    EXPECT_TRUE(driver().visible("unlock2"));
    EXPECT_FALSE(driver().visible("baglock"));
    EXPECT_THAT(listen("Pushbaglid1").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("baglid2"));
    EXPECT_EQ(reachable(), (Handlers{"Pushbaglid2", "Pushgetlighter", "PushBackto3", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));
    EXPECT_THAT(listen("Pushbaglid2").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("baglid1"));
}

// The wheels keep what was turned before the napkin; a full turn of a wheel past 5 back
// onto the code opens it.
TEST_F(HandbagLock, ReadingTheNapkinLaterLetsTheNextTurnOntoTheCodeOpen) {
    openLockCloseUp();
    enterCode();
    leaveLockCloseUp();
    readNapkin();
    openLockCloseUp();

    std::vector<std::string> pictures;
    for (int turn = 1; turn < 6; ++turn) {
        EXPECT_THAT(listen("Pushhb3").audible, ElementsAre("Click")) << "turn " << turn;
        pictures.push_back(spriteOf("hb3"));
    }
    EXPECT_THAT(pictures, ElementsAre("lock_hb_2", "lock_hb_3", "lock_hb_4", "lock_hb_5", "lock_hb_0"));
    EXPECT_THAT(listen("Pushhb3").audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().flag("Gotbaglock"));
}

TEST_F(HandbagLock, AfterARelaunchTheLockIsDrawnOpenAndTheLidOpensFromItsFlag) {
    take("lighter");
    relaunch();
    play({"Pushtoroom4", "Pushtoroom3", "Pushtohandbag"});
    EXPECT_FALSE(driver().visible("baglock")) << "a lock drawn shut would ask for the code again";
    EXPECT_TRUE(driver().visible("unlock2"));
    EXPECT_FALSE(reachable().contains("Pushbaglock"));
    EXPECT_THAT(listen("Pushbaglid1").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("baglid2"));
    EXPECT_TRUE(driver().visible("getlighter")) << "the lighter waits to be picked up again";
}

}  // namespace
}  // namespace sv::play
