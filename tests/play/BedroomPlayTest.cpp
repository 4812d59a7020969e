// The bedroom as a player reaches it: the bed key from the fridge box opens the bed door,
// which then remembers; every bedroom view and back; the love lock refuses the love
// letter's code until the letter is taken, then opens; the love goes through the kitchen's
// slicer to the woman in the rain, who hands over the night tape for the street's deck.

#include "tests/play/StreetPlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Bedroom : public StreetPlay {
protected:
    void toBedroom() {
        toBedHall();
        if (driver().visible("beddoor1")) driver().tap("beddoor1");
        walk({{"beddoor2", "Roombed"}});
    }
    void fromBedroom() {
        walk({{"bedback", "Roombedhall"}});
        fromBedHall();
    }
    // The love letter's hearts, colour by colour: 4, 1, 5, 2, 6, each wheel from 0.
    void enterLoveCode() {
        const std::vector<std::pair<const char*, int>> turns = {
            {"Pushlov1", 4}, {"Pushlov2", 1}, {"Pushlov3", 5}, {"Pushlov4", 2}, {"Pushlov5", 5}};
        for (const auto& [dial, times] : turns) pressTimes(dial, times);
    }
};

TEST_F(Bedroom, TheBedKeyOpensTheBedDoorOnceAndTheDoorRemembers) {
    takePaper();
    takeBedKey();
    toBedHall();
    EXPECT_THAT(listen("Pushbeddoor1").audible, IsEmpty()) << "the key in the bar is not selected";
    EXPECT_TRUE(driver().visible("beddoor1"));
    driver().tap("bedkey_item");
    EXPECT_THAT(listen("Pushbeddoor1").audible, ElementsAre("Unlock"));
    EXPECT_FALSE(driver().visible("bedkey_item"));
    EXPECT_TRUE(driver().flag("Gotbeddoor"));
    walk({{"beddoor2", "Roombed"}});
    walk({{"bedhoop", "Roomcircle"}, {"circleback", "Roombed"}, {"bedclock", "Roomclock"}, {"clockback2", "Roombed"},
          {"bedlovebox", "Roomlovebox"}, {"loveboxback", "Roombed"}, {"bedright", "Roombed2"},
          {"bed2plush", "Roomplush"}, {"plushback", "Roombed2"}, {"bed2domino", "Roomdomino"}, {"dominoback", "Roombed2"},
          {"bed2left", "Roombed"}});
    fromBedroom();

    relaunch();
    toBedHall();
    EXPECT_TRUE(driver().visible("beddoor1"));
    EXPECT_THAT(listen("Pushbeddoor1").audible, ElementsAre("Door"));
    walk({{"beddoor2", "Roombed"}});
}

TEST_F(Bedroom, TheLoveGoesThroughTheSlicerToTheWomanInTheRain) {
    takePaper();
    takeBedKey();
    openBedDoor();
    toBedroom();
    walk({{"bedlovebox", "Roomlovebox"}});
    EXPECT_THAT(listen("Pushloveboxlid").audible, IsEmpty());
    driver().tap("lovelock");
    enterLoveCode();
    EXPECT_THAT(listen("Pushlov5").audible, ElementsAre("Click"));
    EXPECT_FALSE(driver().flag("Gotlovelock")) << "the code counts only with the love letter";
    press("Pushlovelockclose");
    walk({{"loveboxback", "Roombed"}});
    fromBedroom();

    insertPuddleTape();
    toRain();
    walk({{"rainposter", "Roomloveposter"}});
    EXPECT_THAT(listen("Pushgetlovepaper").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().flag("Gotlovepaper"));
    press("Pushitemclose");
    walk({{"loveposterback", "Roompuddle"}});
    fromRain();

    // The wheels kept their turns: a full turn of the last wheel comes back onto the code.
    toBedroom();
    walk({{"bedlovebox", "Roomlovebox"}});
    driver().tap("lovelock");
    pressTimes("Pushlov5", 7);
    EXPECT_THAT(listen("Pushlov5").audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().flag("Gotlovelock"));
    EXPECT_TRUE(driver().visible("unlock8")) << "the close-up shows the lock open";
    EXPECT_FALSE(driver().visible("lovepaper_item")) << "the lock takes the love letter";
    press("Pushlovelockclose");
    EXPECT_THAT(listen("Pushloveboxlid").audible, ElementsAre("Soft"));
    EXPECT_THAT(listen("Pushgetlove").audible, ElementsAre("Item"));
    press("Pushitemclose");
    walk({{"loveboxback", "Roombed"}});
    fromBedroom();

    toSlicer();
    EXPECT_FALSE(reachable().contains("Pushslicerlid")) << "until it has sliced, the whole slicer takes the heart";
    EXPECT_THAT(listen("Pushsetslicer").audible, IsEmpty()) << "the love is in the bar but not selected";
    driver().tap("love_item");
    EXPECT_THAT(listen("Pushsetslicer").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().flag("Gotsliced"));
    EXPECT_FALSE(driver().visible("love_item"));
    EXPECT_TRUE(driver().visible("sliceAnimHeart")) << "the slicer cuts";
    EXPECT_TRUE(driver().visible("slicerlid")) << "shut while the blade cuts";
    driver().wait(1.5);
    EXPECT_FALSE(driver().visible("slicerlid")) << "the lid lifts by itself once the blade is done";
    EXPECT_TRUE(driver().visible("slicedlove")) << "the slice is seen at once";
    EXPECT_EQ(driver().reachedAt(driver().object("getslicedlove").screenRect().centre()), "Roomslicer/getslicedlove");
    EXPECT_THAT(listen("Pushgetslicedlove").audible, ElementsAre("Item"));
    press("Pushitemclose");
    fromSlicer();

    toRain();
    walk({{"rainbench", "Roomrainwoman"}});
    EXPECT_THAT(listen("Pushwomanbig").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("lovecom"));
    driver().tap("lovecom");
    EXPECT_FALSE(driver().visible("lovecom"));
    driver().tap("slicedlove_item");
    driver().tap("womanbig1");
    EXPECT_TRUE(driver().visible("womanbig2"));
    EXPECT_FALSE(driver().visible("slicedlove_item"));
    EXPECT_THAT(listen("Pushgetnighttape").audible, ElementsAre("Item"));
    press("Pushitemclose");
    walk({{"rainwomanback", "Roompuddle"}, {"puddleback", "Roomstreet"}});

    // The deck is still open from the puddle tape; the night tape turns the exit to the night.
    driver().tap("nighttape_item");
    EXPECT_THAT(listen("Pushcassette2").audible, ElementsAre("Drop"));
    for (const char* exit : {"tosunset", "topuddle", "tolemonparty"}) EXPECT_FALSE(driver().visible(exit)) << exit;
    EXPECT_TRUE(driver().visible("tonight"));
    EXPECT_TRUE(driver().visible("nightin"));
}

}  // namespace
}  // namespace sv::play
