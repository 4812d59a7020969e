#pragma once
// What the play tests of the main scene share: a player's session on an empty save
// directory through the headless driver, the entrance's pick-ups as a player makes them,
// and what a tap can reach now.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace sv::play {

// Handler names without their class ("Pushtoroom2", "ShowAdMobReward").
using Handlers = std::set<std::string>;

// The one-shot sounds of one tap, in the order they played.
struct Heard {
    std::vector<std::string> audible;
    std::vector<std::string> muted;
};

// An item of the entrance as a player gets it, from Room1 with nothing open: the clue of a
// later area it needs (stored as if the player had seen it there), the way to its spot,
// the pick-up, the spot it takes away and the way back to Room1 once its close-up is shut.
struct PickUp {
    std::string item;  // "tulip": tulip_item, tulipBig, tulipframe
    const char* clue;
    std::vector<std::string> way;
    std::string take;
    std::string spot;
    std::vector<std::string> back;
};

class MainScenePlay : public ::testing::Test {
protected:
    MainScenePlay() { startFresh(); }

    // A new player on an empty save directory, in `language` (empty: the locale's). Like
    // every load of the scene, it waits a second (the ads settle meanwhile), plays the
    // opening through where it is shown, and taps the how-to panel away.
    void startFresh(AdFill ads = AdFill::Fill, const std::string& language = {});
    // The player closes the game and opens it again.
    void relaunch();
    // Progress of areas this scene does not have yet, as if made in an earlier session.
    void relaunchHaving(std::initializer_list<const char*> flags);
    // A clue of a later area seen in this session.
    void seeClue(const char* flag) { driver_->game().save().record(flag); }

    void press(std::string_view handler) { driver_->press(handler); }
    void play(const std::vector<std::string>& handlers);
    void pressTimes(std::string_view handler, int times);
    // Presses the handler and tells what the player heard and what stayed muted.
    Heard listen(std::string_view handler);

    static const std::vector<PickUp>& entrancePickUps();
    static const PickUp& pickUp(std::string_view item);
    void take(const PickUp& pickUp);
    void take(std::string_view item) { take(pickUp(item)); }

    // What a tap reaches now; the ad and consent services' own buttons are left out.
    Handlers reachable() const;
    // Whether a service's button ("ads.close") can be tapped now.
    bool canTapService(std::string_view handler) const;
    // The views the driver's state lists (effectively visible objects named Room…).
    std::vector<std::string> views() const;
    // An object's own active flag, whether or not its parents are shown.
    bool activeSelf(std::string_view name) const { return driver_->object(name).activeSelf(); }
    std::string spriteOf(std::string_view name) const;

    // Whether the last start showed the opening panel before it was played through.
    bool openingWasShown() const { return openingWasShown_; }

    Driver& driver() { return *driver_; }
    const Driver& driver() const { return *driver_; }

private:
    void settle();

    std::unique_ptr<test::TempDir> saveDir_;
    std::unique_ptr<Driver> driver_;
    bool openingWasShown_ = false;
};

}  // namespace sv::play
