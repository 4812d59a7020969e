// The night town through its buttons: the cat and its coins, the stone lock and the screen,
// the midnight shop and the ramen, the lemon-cream machine, the locker, the elevator to the
// moon. Each test starts a new game and walks there by the doors.

#include "tests/play/NightTownPlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using NightTown = NightTownPlay;

TEST_F(NightTown, TheRingTurnsBothWaysAndEverySideViewLeadsBack) {
    enterNightTown();
    EXPECT_THAT(views(), ElementsAre("Roomtonight"));
    press("Pushtonighttown");
    // The turns end at Roomnt1 again, where the first row of the side views below expects the
    // player.
    const std::vector<std::pair<std::string, std::string>> rightwards = {
        {"Pushtont2", "Roomnt2"}, {"Pushtont3", "Roomnt3"}, {"Pushtont4", "Roomnt4"}, {"Pushtont1", "Roomnt1"}};
    for (const auto& [turn, view] : rightwards) {
        press(turn);
        EXPECT_THAT(views(), ElementsAre(view));
    }
    // Each side view from its street and back again, walking on round the ring between them.
    struct Side {
        // This makes the rows depend on their order: the midnight row needs one step because the
        // dump row ends in Roomnt1, and the donut row needs two because the elevator row ends in
        // Roomnt2. A row moved or taken out changes the walk of the next.
        std::vector<std::string> walk;  // from the street of the row before
        std::string street;
        std::vector<std::string> way;
        const char* view;
        std::vector<std::string> back;
    };
    const std::vector<Side> sides = {
        {{}, "Roomnt1", {"Pushtocream"}, "Roomcream", {"Pushtont1"}},
        {{}, "Roomnt1", {"Pushtodump"}, "Roomdump", {"Pushtont1"}},
        {{"Pushtont2"}, "Roomnt2", {"Pushtomidnight"}, "Roommidnight", {"Pushtont2"}},
        {{}, "Roomnt2", {"Pushtolocker", "Pushtolockerup"}, "Roomlockerup", {"Pushtolocker", "Pushtont2"}},
        {{}, "Roomnt2", {"Pushtolocker", "Pushtolockerdown"}, "Roomlockerdown", {"Pushtolocker", "Pushtont2"}},
        {{}, "Roomnt2", {"Pushtoele"}, "Roomelefront", {"Pushtont2"}},
        {{"Pushtont3", "Pushtont4"}, "Roomnt4", {"Pushtodonut"}, "Roomdonut", {"Pushtont4"}},
        {{}, "Roomnt4", {"Pushtoscreen"}, "Roomscreen", {"Pushtont4"}},
        {{}, "Roomnt4", {"Pushtotennisfront"}, "Roomtennisfront", {"Pushtont4"}},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.view);
        play(side.walk);
        // Checked before turning aside, so that a wrong walk between the rows is not mistaken for
        // a broken side view.
        EXPECT_THAT(views(), ElementsAre(side.street));
        play(side.way);
        EXPECT_THAT(views(), ElementsAre(side.view));
        play(side.back);
        EXPECT_THAT(views(), ElementsAre(side.street));
    }
    // Roomnt3's gate leads back to the first night view.
    play({"Pushtont3", "Pushtonight"});
    EXPECT_THAT(views(), ElementsAre("Roomtonight"));
}

TEST_F(NightTown, TheStoneLockRefusesThePatternUntilTheScreenWasSeen) {
    enterNightTown();
    toRing(3);
    press("Pushstonelock");
    // The pattern is complete after the sixth cell. ElementsAre takes the whole list of sounds, so
    // an "Unlock" beside any of the clicks would fail here.
    for (const char* cell : {"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst7", "Pushst8"})
        EXPECT_THAT(listen(cell).audible, ElementsAre("Click"));
    EXPECT_FALSE(driver().visible("unlock9"));
    play({"Pushstonelockclose", "Pushtont4", "Pushtoscreen"});
    EXPECT_TRUE(driver().flag("Gotseestone"));
    // The cells keep their state while the lock is closed and the player walks to the screen. The
    // pattern is still in place, so one tap on Pushst8 breaks it and the next one completes it
    // again, this time with the clue seen.
    play({"Pushtont4", "Pushtont3", "Pushstonelock", "Pushst8"});
    EXPECT_THAT(listen("Pushst8").audible, ElementsAre("Unlock", "Click"));
    press("Pushstonelockclose");
    EXPECT_TRUE(driver().visible("unlock9"));
    EXPECT_FALSE(driver().visible("stonelock"));
    // The lock's spot is gone at once, but the card can be reached only when its slide is over.
    letPlay();
    EXPECT_TRUE(reachable().contains("Pushgetmidcard")) << "the card slides out of the wall";
}

TEST_F(NightTown, TheCatTalksUntilAllThreeCoinsWerePickedUpThenGivesItsCream) {
    enterNightTown();
    toRing(1);
    play({"Pushtocream", "Pushcreamcat"});
    EXPECT_TRUE(driver().visible("creamcom")) << "no coin";
    press("Pushcreamcom");
    EXPECT_FALSE(driver().visible("creamcom"));
    // takeMidCard starts from Roomnt1, so the player has to leave the cat first.
    press("Pushtont1");
    takeMidCard();
    eatRamen();
    EXPECT_TRUE(driver().flag("Gotcoin3"));
    // This has to follow eatRamen, whose fork opens the elevator. It ends in Roomnt3, from where
    // the next walk goes back round to the cat.
    rideElevator();
    EXPECT_TRUE(driver().flag("Gotcoin1"));
    play({"Pushtont2", "Pushtont1", "Pushtocream", "Pushcreamcat"});
    EXPECT_TRUE(driver().visible("creamcom")) << "two coins";
    EXPECT_FALSE(reachable().contains("Pushgetcream"));
    // feedCat makes the same trip to the dump, but is not used here because the comment and the
    // cat's sound are checked on the way.
    play({"Pushtont1", "Pushtodump", "Pushgetcoin2", "Pushitemclose", "Pushtont1", "Pushtocream"});
    EXPECT_FALSE(driver().visible("creamcom")) << "the way back closes the comment";
    EXPECT_THAT(listen("Pushcreamcat").audible, ElementsAre("Cutlery"));
    for (const char* coin : {"coin1_item", "coin2_item", "coin3_item"}) EXPECT_FALSE(driver().visible(coin)) << coin;
    EXPECT_FALSE(driver().visible("talkice"));
    // The coins leave the bar with the tap itself, while the cream can be taken only after the
    // cat's animation.
    letPlay();
    EXPECT_THAT(listen("Pushgetcream").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("cream_item"));
    EXPECT_TRUE(driver().visible("creamBig"));
}

TEST_F(NightTown, TheLeverSprinklesNothingBeforeTheCreamAndTheSprayCreamAfterAlsoOnALaterRun) {
    enterNightTown();
    press("Pushtonighttown");
    takeMidCard();
    eatRamen();
    rideElevator();
    feedCat();
    play({"Pushtont2", "Pushtont3"});
    // The lever sounds the same with or without cream, so the sound proves nothing about the
    // machine. What counts is whether the spray cream can be reached once the animation has had
    // time to finish.
    EXPECT_THAT(listen("Pushlever").audible, ElementsAre("Lever"));
    letPlay();
    EXPECT_FALSE(reachable().contains("Pushgetspcream")) << "the lever before the cream";
    EXPECT_FALSE(driver().visible("levercover"));
    select("cream");
    EXPECT_THAT(listen("Pushsetlemoncream").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("creamset"));
    EXPECT_FALSE(driver().visible("cream_item"));
    // The cover shows as soon as the lever is pulled, so it is checked before the wait and the
    // spray cream after it.
    press("Pushlever");
    EXPECT_TRUE(driver().visible("levercover"));
    letPlay();
    EXPECT_THAT(listen("Pushgetspcream").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("spcream_item"));

    // The machine remembers the cream: on a later run the lever alone makes the spray cream.
    relaunch();
    // The new session has no cream in the bar, and none is fetched: toRing goes straight to the
    // machine's street.
    enterNightTown();
    toRing(3);
    // The cream is not drawn in the machine after a restart, so what the lever does next must come
    // from stored progress.
    EXPECT_FALSE(driver().visible("creamset"));
    press("Pushlever");
    letPlay();
    EXPECT_TRUE(reachable().contains("Pushgetspcream"));
}

TEST_F(NightTown, TheRamenGoesThroughItsThreeStagesToTheEmptyCupAndTheFork) {
    enterNightTown();
    press("Pushtonighttown");
    takeMidCard();
    play({"Pushtont2", "Pushtomidnight"});
    // A locked door makes no sound at all, so an empty list means that the press was refused.
    EXPECT_THAT(listen("Pushmiddoor1").audible, IsEmpty()) << "the mid door before the card";
    select("midcard");
    EXPECT_THAT(listen("Pushsetmidin").audible, ElementsAre("Soft"));
    EXPECT_THAT(listen("Pushmiddoor1").audible, ElementsAre("Door"));
    play({"Pushtohapiness", "Pushtocounter", "Pushcounter"});
    letPlay();
    // No is tried before yes because it leaves the bell in place, which lets one session go
    // through both answers. Each ring needs its own wait before the answer can be given.
    press("Pushahno");
    EXPECT_FALSE(driver().visible("hapinessAnim"));
    EXPECT_TRUE(driver().visible("counter")) << "no leaves the bell";
    press("Pushcounter");
    letPlay();
    press("Pushyes");
    letPlay();
    EXPECT_FALSE(driver().visible("counter")) << "yes takes it away";
    press("Pushgetramen");
    EXPECT_TRUE(driver().visible("ramen1"));
    // The three presses must come in this order, as each stage leads to the next. The last one
    // swaps the ramen for two items at once, the empty cup and the fork.
    EXPECT_THAT(listen("Pushramen1").audible, ElementsAre("Soft"));
    EXPECT_THAT(listen("Pushramen2").audible, ElementsAre("Oyster"));
    EXPECT_THAT(listen("Pushramen3").audible, ElementsAre("Item"));
    EXPECT_FALSE(driver().visible("ramen_item"));
    for (const char* shown : {"emptyramen_item", "fork_item", "emptyramenBig", "forkBig"})
        EXPECT_TRUE(driver().visible(shown)) << shown;
    EXPECT_TRUE(driver().flag("Gotemptycup"));
    EXPECT_EQ(spriteOf("emptyramenBigPicture"), "nt_cupbottom") << "the cup's dots are the locker's code";
    EXPECT_NO_THROW(driver().tap("emptyramenBigClose")) << "the cup lies over the fork, so its code is seen first";
}

TEST_F(NightTown, AfterARestartTheShopsCardSlotStillHoldsTheCardItsDoorOpensFor) {
    enterNightTown();
    press("Pushtonighttown");
    takeMidCard();
    play({"Pushtont2", "Pushtomidnight"});
    select("midcard");
    press("Pushsetmidin");

    relaunch();
    // The walk in is made again from Room1, but takeMidCard is left out: the door has to open
    // without a card in this session's bar.
    enterNightTown();
    toRing(2);
    press("Pushtomidnight");
    // Lets whatever the view plays on entering come to rest before the slot is looked at.
    letPlay();
    EXPECT_FALSE(driver().visible("setmidin")) << "an empty slot would ask for a card again";
    EXPECT_TRUE(driver().visible("midinCard"));
    EXPECT_THAT(listen("Pushmiddoor1").audible, ElementsAre("Door"));
}

TEST_F(NightTown, TheLockerLockTakesItsCodeOnlyOnceTheCupWasEmptied) {
    // Starts in Roomnt2 and ends in Roomlockerup with the lock closed. It is run only once,
    // because a second run would turn the wheels on from where they stand, not from the beginning.
    const auto enterCode = [this] {
        play({"Pushtolocker", "Pushtolockerup", "Pushlockerlock"});
        for (const auto& [dial, turns] : {std::pair{"Pushlk1", 7}, {"Pushlk2", 8}, {"Pushlk3", 2}, {"Pushlk4", 6}})
            pressTimes(dial, turns);
        press("Pushlockerlockclose");
    };
    enterNightTown();
    toRing(2);
    // The right code goes in too early on purpose, to show that the lock depends on the cup as
    // well as on the wheels.
    enterCode();
    EXPECT_FALSE(driver().visible("unlock10")) << "without the empty cup";
    EXPECT_THAT(listen("Push01door1").audible, IsEmpty());
    // Back to Roomnt1, where takeMidCard starts; eatRamen then ends in Roomnt2, from which the
    // locker is entered again.
    play({"Pushtolocker", "Pushtont2", "Pushtont1"});
    takeMidCard();
    eatRamen();
    // The wheels kept their turns: a full turn of the last wheel comes back onto the code.
    play({"Pushtolocker", "Pushtolockerup", "Pushlockerlock"});
    // Nine taps make a full turn. The last wheel stands at 6 turns, eight more bring it to 14, and
    // the ninth, pressed through listen, reaches 15, the same position as 6. The lock checks the
    // code on a tap, so only that ninth one can unlock it.
    pressTimes("Pushlk4", 8);
    EXPECT_THAT(listen("Pushlk4").audible, ElementsAre("Unlock", "Click"));
    press("Pushlockerlockclose");
    EXPECT_TRUE(driver().visible("unlock10"));
    EXPECT_FALSE(driver().visible("emptyramen_item")) << "the cup leaves the bar";
    EXPECT_TRUE(driver().flag("Gotm1locker"));
    EXPECT_THAT(listen("Push01door1").audible, ElementsAre("Drop"));
    EXPECT_THAT(listen("Pushgettenniscard").audible, ElementsAre("Item"));
}

TEST_F(NightTown, TheLockerDoorsGuardWhatLiesBehindThem) {
    enterNightTown();
    toRing(2);
    play({"Pushtolocker", "Pushtolockerdown"});
    // Checked with the doors still shut, so that reaching the items further down can be put down
    // to the doors alone.
    EXPECT_FALSE(reachable().contains("Pushgetminikey"));
    EXPECT_FALSE(reachable().contains("Pushgetbathbomb"));
    EXPECT_THAT(listen("Push03door1").audible, ElementsAre("Drop"));
    EXPECT_THAT(listen("Push04door1").audible, ElementsAre("Drop"));
    EXPECT_TRUE(reachable().contains("Pushgetminikey"));
    EXPECT_TRUE(reachable().contains("Pushgetbathbomb"));
    // An open door is shut by a handler of its own, door2 where door1 opened it, and shutting it
    // puts the key out of reach again.
    EXPECT_THAT(listen("Push03door2").audible, ElementsAre("Drop"));
    EXPECT_FALSE(reachable().contains("Pushgetminikey")) << "shut again";
    play({"Push03door1", "Pushgetminikey", "Pushitemclose", "Pushgetbathbomb", "Pushitemclose"});
    EXPECT_TRUE(driver().visible("minikey_item"));
    EXPECT_TRUE(driver().visible("bathbomb_item"));
    // The upper row is only looked at: its doors have locks of their own, which this test leaves
    // closed.
    play({"Pushtolocker", "Pushtolockerup"});
    EXPECT_FALSE(reachable().contains("Pushgettenniscard"));
    EXPECT_FALSE(reachable().contains("Pushgetlemonparty"));
    EXPECT_THAT(listen("Pushm02door1").audible, IsEmpty()) << "the blue door wants its key";
}

TEST_F(NightTown, TheForkOpensTheElevatorWhichGoesUpToTheMoonAndDownIntoTheThirdStreet) {
    enterNightTown();
    press("Pushtonighttown");
    takeMidCard();
    eatRamen();
    // The elevator's front is entered without touching the lock, to show that the way in is
    // missing until the fork has been used.
    press("Pushtoele");
    EXPECT_FALSE(reachable().contains("Pushtoelevator"));
    press("Pushelelock");
    // Having the fork in the bar is not enough. The same press is silent now and unlocks once the
    // fork is selected, which leaves the selection as the only difference.
    EXPECT_THAT(listen("Pushsetfork").audible, IsEmpty()) << "the fork not selected";
    select("fork");
    EXPECT_THAT(listen("Pushsetfork").audible, ElementsAre("Unlock"));
    EXPECT_FALSE(driver().visible("fork_item"));
    // The lamp belongs to the end of the fork's animation, whereas the fork leaves the bar at
    // once.
    letPlay();
    EXPECT_TRUE(driver().visible("forkAnimLamp")) << "the lock's own light turns green";
    press("Pushelelockclose");
    EXPECT_TRUE(driver().visible("unlock11"));
    play({"Pushtoelevator", "Pushtomoon"});
    EXPECT_THAT(views(), ElementsAre("Roommoon"));
    // The ride down does not return to Roomnt2, where the elevator was entered, but comes out one
    // street further on.
    play({"Pushtoelevator2", "Pushtont3"});
    EXPECT_THAT(views(), ElementsAre("Roomnt3"));
}

}  // namespace
}  // namespace sv::play
