// The bathroom behind the hall's corridor, the girl at the pool and the wax room behind the
// hall's art view, as a player finds them from a fresh save: the bath key, the duck on the
// window and its family, the duck lock and the sink door, the book, the wax and the armpit
// that opens the entrance's switch board, the two yellow candles, the wax key and the pecker.

#include "tests/play/InHand.h"
#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Route = std::vector<std::string>;

// Ways between Room1 (nothing open) and the places of these areas.
const Route kToPool = {"Pushtoroom2", "Pushtofan2", "Pushtobluedoor", "Pushbluedoor1", "Pushtopoolhall", "Pushtopool"};
const Route kPoolToRoom1 = {"Pushtopoolhall", "Pushtobluedoor", "Pushtofan2", "PushBackto2", "Pushtoroom1"};
const Route kToBathhall = {"Pushtoroom4", "Pushtohall", "Pushtobathhall"};
const Route kBathroomToRoom1 = {"Pushtobathhall", "Pushtohall", "PushBackto4", "Pushtoroom1"};
const Route kToWaxroom = {"Pushtoroom4", "Pushtohall", "Pushtohallart", "Pushtoart", "Pushtoroomwax"};
const Route kWaxroomToRoom1 = {"Pushtoart", "Pushtohallart", "Pushtohall", "PushBackto4", "Pushtoroom1"};
const Route kBathKey = {"Pushtoroom4", "Pushtoroom3", "Pushtodining", "Pushtowindow2", "Pushgetbathkey", "Pushitemclose",
                        "PushBacktodining", "PushBackto3", "Pushtoroom4", "Pushtoroom1"};
// The family on the window walks, from the left: yellow small, yellow small, black big,
// yellow big, black small, yellow small, black small.
const Route kDuckTaps = {"Pushyelsm", "Pushyelsm", "Pushblkbig", "Pushyelbig", "Pushblksm", "Pushyelsm", "Pushblksm"};

class Bathroom : public MainScenePlay {
protected:
    // An icon of the bar tapped once, a moment after the last tap elsewhere.
    void select(const char* item) {
        driver().wait(0.5);
        if (!handlerInHand(driver(), item)) press(item);
    }
    // From Room1: into the bathroom with the bath key, back to Room1 is the caller's.
    void enterBathroom() {
        play(kBathKey);
        play(kToBathhall);
        select("Bathkeyitem");
        press("Pushbathdoor");
        press("Pushtobathroom");
    }
    // From Room1 with the duck: the family comes, the lock opens, the door slides, the book.
    void takeBookFromTheSink() {
        play(kToPool);
        play({"Pushgetduck", "Pushitemclose"});
        play(kPoolToRoom1);
        enterBathroom();
        press("Pushtobathwindow");
        select("Duckitem");
        play({"Pushsetduck", "Pushcurtain1", "Pushcurtain2", "PushBacktobath", "Pushtosink", "Pushsinklock"});
        play(kDuckTaps);
        play({"Pushsinklockclose", "Pushsinkdoor", "Pushgetbook", "Pushitemclose", "PushBacktobath"});
        play(kBathroomToRoom1);
    }
};

TEST_F(Bathroom, TheBathDoorOpensWithTheKeyAndAfterARestartWithoutIt) {
    play(kToBathhall);
    EXPECT_THAT(listen("Pushbathdoor").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("bathdoor1"));
    EXPECT_FALSE(reachable().contains("Pushtobathroom"));
    play({"Pushtohall", "PushBackto4", "Pushtoroom1"});
    play(kBathKey);
    play(kToBathhall);
    select("Bathkeyitem");
    EXPECT_THAT(listen("Pushbathdoor").audible, ElementsAre("Door"));
    EXPECT_TRUE(driver().flag("Gotbathdoor"));
    EXPECT_FALSE(driver().visible("bathkey_item"));
    press("Pushtobathroom");
    EXPECT_THAT(views(), ElementsAre("Roombath"));
    EXPECT_EQ(reachable(), (Handlers{"Pushtosink", "Pushtotile", "Pushtotub", "Pushtobathwindow", "Pushtobathhall",
                                     "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));

    relaunch();
    play(kToBathhall);
    EXPECT_TRUE(driver().visible("bathdoor1"));
    EXPECT_THAT(listen("Pushbathdoor").audible, ElementsAre("Door"));
    press("Pushtobathroom");
    EXPECT_THAT(views(), ElementsAre("Roombath"));
}

TEST_F(Bathroom, TheDuckOnTheWindowBringsItsFamilyWhoseTapsOpenTheSinkLock) {
    play(kToPool);
    play({"Pushgetduck", "Pushitemclose"});
    play(kPoolToRoom1);
    enterBathroom();
    press("Pushtobathwindow");
    // The curtain just turns while the window is empty.
    EXPECT_THAT(listen("Pushcurtain1").audible, ElementsAre("Cloth"));
    EXPECT_THAT(listen("Pushcurtain2").audible, ElementsAre("Cloth"));
    EXPECT_FALSE(driver().visible("duckfam"));
    select("Duckitem");
    EXPECT_THAT(listen("Pushsetduck").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("winduck"));
    EXPECT_TRUE(driver().flag("Gotsetduck"));
    press("Pushcurtain1");
    EXPECT_FALSE(reachable().contains("Pushsetduck"));
    EXPECT_THAT(listen("Pushcurtain2").audible, ElementsAre("Cloth"));
    EXPECT_TRUE(driver().visible("duckfam"));
    EXPECT_FALSE(driver().visible("winduck"));
    EXPECT_TRUE(driver().flag("Gotducklove"));

    // The sink door does not move before the lock is open.
    play({"PushBacktobath", "Pushtosink"});
    EXPECT_FALSE(reachable().contains("Pushgetbook"));
    EXPECT_THAT(listen("Pushsinkdoor").audible, ElementsAre("Soft"));
    EXPECT_FALSE(reachable().contains("Pushgetbook"));

    press("Pushsinklock");
    // A wrong tap starts the sequence again; the right seven open the lock.
    play({"Pushyelsm", "Pushyelsm"});
    EXPECT_THAT(listen("Pushyelsm").audible, ElementsAre("Keyboard"));
    EXPECT_TRUE(driver().logged("all false"));
    for (std::size_t tap = 0; tap + 1 < kDuckTaps.size(); ++tap) EXPECT_THAT(listen(kDuckTaps[tap]).audible, ElementsAre("Keyboard"));
    EXPECT_FALSE(driver().visible("unlock4"));
    EXPECT_THAT(listen(kDuckTaps.back()).audible, ElementsAre("Keyboard", "Unlock"));
    EXPECT_TRUE(driver().logged("step7 true"));
    EXPECT_TRUE(driver().visible("unlock4"));
    EXPECT_TRUE(driver().flag("Gotducklock"));
    press("Pushsinklockclose");
    EXPECT_FALSE(driver().visible("sinklock"));
    EXPECT_THAT(listen("Pushsinkdoor").audible, ElementsAre("Soft", "Slide"));
    EXPECT_THAT(listen("Pushgetbook").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("bookBig"));
    press("Pushitemclose");
    EXPECT_THAT(listen("Pushsinkdoor").audible, ElementsAre("Soft", "Slide"));

    // After a restart the family is there at once and the door slides without the lock.
    relaunch();
    play(kToBathhall);
    play({"Pushbathdoor", "Pushtobathroom"});
    EXPECT_TRUE(driver().visible("duckfammini"));
    press("Pushtosink");
    EXPECT_THAT(listen("Pushsinkdoor").audible, ElementsAre("Soft", "Slide"));
    EXPECT_TRUE(reachable().contains("Pushgetbook"));
}

TEST_F(Bathroom, TheBookTheWaxAndTheArmpitOpenTheSwitchBoardAndGiveThePecker) {
    takeBookFromTheSink();
    play(kToWaxroom);
    play({"Pushgetwax", "Pushitemclose"});
    play(kWaxroomToRoom1);
    play(kToPool);
    press("Pushtobench");
    EXPECT_FALSE(reachable().contains("Pusharmpit"));
    select("Bookitem");
    EXPECT_THAT(listen("Pushgivebook").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("sleepingmini"));
    EXPECT_FALSE(driver().visible("book_item"));
    press("Pusharmpit");
    EXPECT_THAT(views(), ElementsAre("Roomarm"));
    EXPECT_FALSE(reachable().contains("Pusharmpitup")) << "the hair hides the pattern";
    select("Waxitem");
    EXPECT_THAT(listen("Pushsetwax").audible, ElementsAre("Wax"));
    EXPECT_FALSE(driver().visible("armhairmini"));
    EXPECT_TRUE(driver().flag("Gotseearmpit")) << "the pattern shows once the hair is off";
    press("Pusharmpitup");
    EXPECT_THAT(views(), ElementsAre("Roomarmpit"));
    EXPECT_TRUE(driver().flag("Gotseearmpit"));

    play({"Pusharmpit", "Pushtobench", "Pushtopool"});
    play(kPoolToRoom1);
    play({"Pushtocabinet", "Pushcabilock", "Pushon3", "Pushon8", "Pushon10", "Pushon11"});
    EXPECT_THAT(listen("Pushon13").audible, ElementsAre("Soft", "Unlock"));
    play({"Pushcabilockclose", "Pushcabidoor1"});
    EXPECT_THAT(listen("Pushgetpecker").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("pecker_item"));
}

TEST_F(Bathroom, TheTileLockWaitsForThePotAndUncoversTheWaxKey) {
    enterBathroom();
    press("Pushtotile");
    EXPECT_FALSE(reachable().contains("Pushgetwaxkey"));
    pressTimes("Pushtl1", 6);
    press("Pushtl2");
    pressTimes("Pushtl3", 5);
    EXPECT_FALSE(driver().visible("unlock5"));
    play({"PushBacktobath"});
    play(kBathroomToRoom1);
    play(kToPool);
    play({"Pushtopot1", "Pushtopool"});
    play(kPoolToRoom1);
    play(kToBathhall);
    play({"Pushtobathroom", "Pushtotile"});  // the door stays open in this session
    pressTimes("Pushtl3", 6);  // once round, and the seventh turn is on 5 again
    EXPECT_THAT(listen("Pushtl3").audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().visible("unlock5"));
    driver().wait(1.0);
    EXPECT_THAT(listen("Pushgetwaxkey").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("waxkey_item"));
}

// Both candles, each in either place, both lit: the key hole shows and the wax key turns in it;
// the pecker has its place on the post.
struct CandleOrder {
    const char* firstPlace;
    const char* firstCandle;
    const char* secondPlace;
    const char* secondCandle;
};

class Candles : public Bathroom, public ::testing::WithParamInterface<CandleOrder> {};

TEST_P(Candles, BothLitShowTheKeyHoleForTheWaxKey) {
    const CandleOrder order = GetParam();
    take("lighter");
    take("pecker");
    play(kToPool);
    play({"Pushtotea", "Pushgetyellowcan", "Pushitemclose", "Pushtopool", "Pushtopot1", "Pushtopool"});
    play(kPoolToRoom1);
    enterBathroom();
    play({"Pushtotub", "Pushgetyellowcan2", "Pushitemclose", "PushBacktobath", "Pushtotile"});
    pressTimes("Pushtl1", 6);
    press("Pushtl2");
    pressTimes("Pushtl3", 5);
    driver().wait(1.0);
    play({"Pushgetwaxkey", "Pushitemclose", "PushBacktobath"});
    play(kBathroomToRoom1);
    play(kToWaxroom);
    select("Peckeritem");
    press("Pushsetpecker");
    EXPECT_TRUE(driver().visible("holemini"));
    EXPECT_FALSE(driver().visible("pecker_item"));

    press("Pushtoroomwaxtable");
    EXPECT_THAT(listen("Pushsetcan1").audible, IsEmpty()) << "no candle selected";
    select(order.firstCandle);
    EXPECT_THAT(listen(order.firstPlace).audible, ElementsAre("Soft"));
    select(order.secondCandle);
    EXPECT_THAT(listen(order.secondPlace).audible, ElementsAre("Soft"));
    EXPECT_FALSE(driver().visible("yellowcan_item"));
    EXPECT_FALSE(driver().visible("yellowcan_item2"));
    select("Lighteritem");
    EXPECT_THAT(listen("Pushye1").audible, ElementsAre("Lighter"));
    EXPECT_TRUE(driver().visible("lighter_item"));
    EXPECT_FALSE(driver().visible("waxkeyhole"));
    EXPECT_THAT(listen("Pushye1b").audible, ElementsAre("Lighter", "Lighter"));
    EXPECT_TRUE(driver().visible("waxkeyhole"));
    EXPECT_TRUE(driver().visible("lighter_item")) << "kept for the red candle and the fire";
    select("Waxkeyitem");
    EXPECT_THAT(listen("Pushwaxkeyhole").audible, ElementsAre("Unlock"));
    EXPECT_FALSE(driver().visible("waxkeyhole"));
    EXPECT_FALSE(driver().visible("waxkey_item"));
}

// Lit first, the candles leave the lighter for the red candle and the fire, each done in the
// same session; the lighter goes with the last of its four uses.
TEST_F(Bathroom, TheCandlesLitFirstLeaveTheLighterForTheRedCandleAndTheFire) {
    take("lighter");
    play(kToPool);
    play({"Pushtotea", "Pushgetyellowcan", "Pushitemclose", "Pushtopool"});
    play(kPoolToRoom1);
    enterBathroom();
    play({"Pushtotub", "Pushgetyellowcan2", "Pushitemclose", "PushBacktobath"});
    play(kBathroomToRoom1);
    play(kToWaxroom);
    press("Pushtoroomwaxtable");
    select("Yellowcanitem");
    press("Pushsetcan1");
    select("Yellowcanitem2");
    press("Pushsetcan2");
    select("Lighteritem");
    play({"Pushye1", "Pushye1b"});
    EXPECT_TRUE(driver().visible("waxkeyhole"));
    EXPECT_TRUE(driver().visible("lighter_item"));
    press("Pushtoroomwax");
    play(kWaxroomToRoom1);

    play({"Pushtoroom4", "Pushtohall", "Pushtocandlewall"});
    select("Lighteritem");
    EXPECT_THAT(listen("Pushsetred").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().flag("Gotmelt"));
    EXPECT_TRUE(driver().visible("lighter_item")) << "the fire is still to light";
    play({"Pushtohall", "PushBackto4", "Pushtoroom3", "Pushtodining", "PushBacktokitchen", "Pushtodish"});
    select("Lighteritem");
    EXPECT_THAT(listen("Pushsetfire").audible, ElementsAre("Lighter"));
    EXPECT_TRUE(driver().flag("Gotsetfire"));
    EXPECT_TRUE(driver().visible("fire"));
    EXPECT_FALSE(driver().visible("lighter_item")) << "nothing is left to light";
}

INSTANTIATE_TEST_SUITE_P(EitherCandleInEitherPlace, Candles,
                         ::testing::Values(CandleOrder{"Pushsetcan1", "Yellowcanitem", "Pushsetcan2", "Yellowcanitem2"},
                                           CandleOrder{"Pushsetcan1", "Yellowcanitem2", "Pushsetcan2", "Yellowcanitem"}),
                         [](const auto& info) { return info.index == 0 ? std::string("FirstInFirst") : std::string("SecondInFirst"); });

}  // namespace
}  // namespace sv::play
