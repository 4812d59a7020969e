// The bedroom: its views, the bed key and the bed door, the love box, and the slicer that
// turns the love into the sliced love; what of it survives a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// Each test starts a world, presses handlers and compares the event list that comes back with an
// exact one. In those lists a plus or minus marks an object shown or hidden, play a sound, flag an
// entry in the save, and clip a started animation. As whole vectors are compared, a missing, extra
// or misplaced event fails the test.
class GameManagerBedroom : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        watch();
    }
    void watch() {
        // Called again after a restart, so the old watchers go first; otherwise they would stay
        // beside the new ones.
        w.events().unwatchAll();
        // The lambda copies the pointer, which stays valid after the loop because it points to a
        // string literal.
        for (const char* flag : {"Gotbeddoor", "Gotsliced"})
            w.events().watch(std::string("flag:") + flag, [this, flag] { return w.save().has(flag); });
        // The object is looked up on each check and not kept, so the watcher follows whatever
        // object the world holds at that moment.
        w.events().watch("clip:sliceAnim:sliceAnim", [this] { return w.object("sliceAnim").get<sv::ClipAnimation>()->isPlaying(); });
        w.events().clear();
    }
    void restart() {
        w.restart();
        watch();
    }
    void prepare(const Events& expected) { w.prepare(expected); }
    Events pressed(const std::string& handler) { return w.pressed(handler); }
    void holding(const std::string& item, const std::string& select) {
        w.object(item).setActive(true);
        w.press(select);
        w.events().clear();
    }

    GameManagerWorld w;
};

struct RowCase {
    const char* handler;
    Events events;
};

// No row lists a play event, so a sound added to one of these handlers would fail the comparison.
TEST_F(GameManagerBedroom, NavigationShowsItsViewAndHidesItsNeighboursSilently) {
    const std::vector<RowCase> cases = {
        {"Pushtobedroom", {"+Roombed", "-Roombedhall", "-Roombed2", "-Roomlovebox", "-Roomcircle", "-Roomclock"}},
        {"Pushtobedroom2", {"+Roombed2", "-Roombed", "-Roomplush", "-Roomdomino"}},
        {"Pushtolovebox", {"+Roomlovebox", "-Roombed"}},
        {"Pushtoclock", {"+Roomclock", "-Roombed"}},
        {"Pushtocircle", {"+Roomcircle", "-Roombed"}},
        {"Pushtoplush", {"+Roomplush", "-Roombed2"}},
        {"Pushtodomino", {"+Roomdomino", "-Roombed2"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        // The rows share one world and undo each other: the first shows Roombed, the second hides
        // it. Each row therefore needs its objects set up anew, so that every listed change really
        // happens.
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerBedroom, PickUpsTakeTheSpotAwayAndOpenTheCloseUp) {
    const std::vector<RowCase> cases = {
        {"Pushgetbedkey", {"-getbedkey", "-bedkey", "+bedkey_item", "+bedkeyBig", "play:Item"}},
        {"Pushgetlove", {"-getlove", "+love_item", "+loveBig", "play:Item"}},
        {"Pushgetslicedlove", {"-slicedlove", "-getslicedlove", "+slicedlove_item", "+slicedloveBig", "play:Item"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerBedroom, TheBedKeyOpensTheDoorOnceAndTheDoorRemembers) {
    // Nothing selected and no flag: shut, without a sound; the key in the bar is not enough.
    w.object("bedkey_item").setActive(true);
    EXPECT_EQ(pressed("Pushbeddoor1"), Events{});
    w.press("Bedkeyitem");
    EXPECT_EQ(pressed("Pushbeddoor1"), (Events{"-bedkey_item", "-beddoor1", "+beddoor2", "play:Unlock", "flag:Gotbeddoor"}));
    // The first opening has already swapped the door pictures; they are put back so that the
    // second press has a change to report.
    prepare({"-beddoor1", "+beddoor2"});
    // With the flag recorded the door needs no key: the sound is Door instead of Unlock, and no
    // flag event follows.
    EXPECT_EQ(pressed("Pushbeddoor1"), (Events{"-beddoor1", "+beddoor2", "play:Door"}));
    restart();
    EXPECT_TRUE(w.visible("beddoor1"));
    EXPECT_EQ(pressed("Pushbeddoor1"), (Events{"-beddoor1", "+beddoor2", "play:Door"}));
}

TEST_F(GameManagerBedroom, TheLoveBoxLidWaitsForTheLoveLock) {
    EXPECT_EQ(pressed("Pushloveboxlid"), Events{});
    // Gotlovelock is not among the watched flags, so recording it adds nothing to the lists.
    w.save().record("Gotlovelock");
    EXPECT_EQ(pressed("Pushloveboxlid"), (Events{"+loveboxlid2", "-loveboxlid", "play:Soft"}));
}

TEST_F(GameManagerBedroom, TheSlicerTakesOnlyTheSelectedLoveAndItsLidOpensAfter) {
    w.object("love_item").setActive(true);
    EXPECT_EQ(pressed("Pushsetslicer"), Events{});
    // The lid stays shut too, because nothing has been sliced yet.
    EXPECT_EQ(pressed("Pushslicerlid"), Events{});
    w.press("Loveitem");
    EXPECT_EQ(pressed("Pushsetslicer"), (Events{"-love_item", "-setslicer", "flag:Gotsliced", "clip:sliceAnim:sliceAnim", "play:Soft"}));
    EXPECT_EQ(pressed("Pushslicerlid"), (Events{"-slicerlid", "play:Soft"}));
    // After a restart the lid opens without slicing again.
    restart();
    // The lid's own opening is not kept, only the slicing.
    EXPECT_TRUE(w.visible("slicerlid"));
    EXPECT_FALSE(w.visible("setslicer")) << "the slicer is drawn as used, or it would cover its lid";
    EXPECT_EQ(pressed("Pushslicerlid"), (Events{"-slicerlid", "play:Soft"}));
}

}  // namespace
