#pragma once
// The ways of the street, the rain, the fridge box and the bedroom as a player takes them,
// each from Room1 with nothing open and back to it, shared by the play tests of those areas.

#include <string>
#include <vector>

#include "tests/play/MainScenePlay.h"

namespace sv::play {

class StreetPlay : public MainScenePlay {
protected:
    // Taps what a player taps, checking the one view seen after each.
    struct Step {
        const char* tap;
        const char* view;
    };
    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            driver().tap(step.tap);
            EXPECT_THAT(views(), ::testing::ElementsAre(step.view)) << "after a tap on " << step.tap;
        }
    }
    void toStreet() { walk({{"r1right", "Room2"}, {"r2patio", "Roomfan3"}, {"fan3glassdoor", "Roomstreet"}}); }
    void fromStreet() { walk({{"streetback", "Roomfan3"}, {"fan3back", "Room2"}, {"r2left", "Room1"}}); }
    void toFridgeBox() {
        walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningkitchen", "Roomkitchen"},
              {"kitchenfridge", "Roomfridge"}});
        if (driver().visible("fridgedoor1")) driver().tap("fridgedoor1");
        walk({{"fridgebox", "Roomfridgebox"}});
    }
    void fromFridgeBox() {
        walk({{"fridgeboxback", "Roomfridge"}, {"fridgeback", "Roomkitchen"}, {"kitchenback", "Roomdining"},
              {"diningback", "Room3"}, {"r3right", "Room4"}, {"r4right", "Room1"}});
    }
    void toBedHall() { walk({{"r1left", "Room4"}, {"r4archway", "Roomhall"}, {"hallbedway", "Roombedhall"}}); }
    void fromBedHall() { walk({{"bedhallback", "Roomhall"}, {"hallback", "Room4"}, {"r4right", "Room1"}}); }
    void toSlicer() {
        walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningkitchen", "Roomkitchen"},
              {"kitchenslicer", "Roomslicer"}});
    }
    void fromSlicer() {
        walk({{"slicerback", "Roomkitchen"}, {"kitchenback", "Roomdining"}, {"diningback", "Room3"}, {"r3right", "Room4"},
              {"r4right", "Room1"}});
    }

    // The paper from the street lamp.
    void takePaper() {
        toStreet();
        walk({{"streetlamp", "Roompole"}});
        driver().tap("getpaper");
        press("Pushitemclose");
        walk({{"poleback", "Roomstreet"}});
        fromStreet();
    }
    // The puddle tape from under the sunset poster, into the deck: the exit turns to the rain.
    void insertPuddleTape() {
        toStreet();
        walk({{"tosunset", "Roomsunset"}, {"sunsetposter", "Roomposter"}});
        driver().tap("getpuddle");
        press("Pushitemclose");
        walk({{"posterback", "Roomsunset"}, {"sunsetback", "Roomstreet"}});
        driver().tap("cassette1");
        driver().tap("puddle_item");
        driver().tap("cassette2");
        fromStreet();
    }
    // From Room1 into the rain, once the puddle tape is in.
    void toRain() {
        toStreet();
        walk({{"topuddle", "Roompuddle"}});
    }
    void fromRain() {
        walk({{"puddleback", "Roomstreet"}});
        fromStreet();
    }
    // The board's six presses, the box opened, the bed key taken.
    void takeBedKey() {
        toFridgeBox();
        for (const char* button : {"fridgebtnL", "fridgebtn7", "fridgebtnmaru", "fridgebtndash", "fridgebtnL", "fridgebtnL"})
            driver().tap(button);
        driver().tap("getbedkey");
        press("Pushitemclose");
        fromFridgeBox();
    }
    void openBedDoor() {
        toBedHall();
        driver().tap("bedkey_item");
        driver().tap("beddoor1");
        fromBedHall();
    }
};

}  // namespace sv::play
