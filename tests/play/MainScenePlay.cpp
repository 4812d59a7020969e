/*
 * Runs a player's session through the driver and turns what the driver reports into values a test
 * can compare. Starting and relaunching both end in settle, so a test begins with the opening and
 * the how-to panel out of the way. A relaunch keeps the save directory and the flags recorded in
 * it, while startFresh replaces the directory and the driver. The pick-up table feeds take, which
 * replays one item's whole trip from Room1 and back.
 */
#include "tests/play/MainScenePlay.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/Picture.h"
#include "platform/ui/Image.h"

namespace sv::play {

namespace {

bool isServiceHandler(std::string_view handler) { return handler.starts_with("ads.") || handler.starts_with("consent."); }

}  // namespace

void MainScenePlay::startFresh(AdFill ads, const std::string& language) {
    // The old driver goes first, since it was given the path of the directory that is replaced
    // next.
    driver_.reset();
    saveDir_ = std::make_unique<test::TempDir>();
    Options options;
    options.scene = "SUNNYVILLA";
    options.saveDir = saveDir_->path();
    options.ads = ads;
    options.language = language;
    driver_ = std::make_unique<Driver>(options);
    settle();
}

void MainScenePlay::relaunch() {
    driver_->restart();
    settle();
}

void MainScenePlay::relaunchHaving(std::initializer_list<const char*> flags) {
    // The flags go into the save before the restart, because it is the start that reads them.
    for (const char* flag : flags) driver_->game().save().record(flag);
    relaunch();
}

void MainScenePlay::settle() {
    driver_->wait(1.0);
    // Read before the presses below, which put the panel away.
    openingWasShown_ = driver_->visible("openPanel");
    if (openingWasShown_) {
        driver_->press("PushopenBtn");
        driver_->press("PushopenBtn2");
        driver_->wait(2.1);
    }
    driver_->press("Pushhowto");
}

void MainScenePlay::play(const std::vector<std::string>& handlers) {
    for (const std::string& handler : handlers) driver_->press(handler);
}

void MainScenePlay::pressTimes(std::string_view handler, int times) {
    for (int i = 0; i < times; ++i) driver_->press(handler);
}

Heard MainScenePlay::listen(std::string_view handler) {
    const std::vector<PlayRecord>& record = driver_->game().audio().record();
    // The log's length before the tap marks where the tap's own sounds begin: with 5 entries
    // before and 7 after, entries 5 and 6 are looked at. record refers to the live log, so it
    // shows the new ones.
    const std::size_t from = record.size();
    driver_->press(handler);
    Heard heard;
    for (std::size_t i = from; i < record.size(); ++i)
        if (!record[i].looped) (record[i].muted ? heard.muted : heard.audible).push_back(record[i].clip);
    return heard;
}

const std::vector<PickUp>& MainScenePlay::entrancePickUps() {
    static const std::vector<PickUp> pickUps = {
        {"tulip", nullptr, {"Pushtotulip"}, "Pushvase1", "vase1", {"PushBackto1"}},
        // The switch board's pattern is shown in the pool wing.
        {"pecker",
         "Gotseearmpit",
         {"Pushtocabinet", "Pushcabilock", "Pushon3", "Pushon8", "Pushon10", "Pushon11", "Pushon13",
          "Pushcabilockclose", "Pushcabidoor1"},
         "Pushgetpecker",
         "getpecker",
         {"PushBackto1"}},
        // The napkin shows three cats, five stars and one moon.
        {"lighter",
         nullptr,
         {"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom3", "Pushtohandbag",
          "Pushbaglock", "Pushhb1", "Pushhb1", "Pushhb1", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2", "Pushhb2",
          "Pushhb3", "Pushbaglockclose", "Pushbaglid1"},
         "Pushgetlighter",
         "getlighter",
         {"PushBackto3", "Pushtoroom4", "Pushtoroom1"}},
    };
    return pickUps;
}

const PickUp& MainScenePlay::pickUp(std::string_view item) {
    const auto& all = entrancePickUps();
    const auto found = std::find_if(all.begin(), all.end(), [&](const PickUp& p) { return p.item == item; });
    if (found == all.end()) throw std::invalid_argument("no pick-up of " + std::string(item) + " in the entrance");
    return *found;
}

void MainScenePlay::take(const PickUp& pickUp) {
    if (pickUp.clue) seeClue(pickUp.clue);
    play(pickUp.way);
    press(pickUp.take);
    // The close-up blocks the view beneath it, so the way back can be tapped only once it is shut.
    press("Pushitemclose");
    play(pickUp.back);
}

Handlers MainScenePlay::reachable() const {
    Handlers handlers;
    // Service handlers are recognised by their prefix, so they are dropped before the part up to
    // the first dot is cut off. A name without a dot stays whole, since npos + 1 wraps round to 0.
    for (const TappableControl& control : driver_->tappable())
        for (const std::string& handler : control.handlers)
            if (!isServiceHandler(handler)) handlers.insert(handler.substr(handler.find('.') + 1));
    return handlers;
}

bool MainScenePlay::canTapService(std::string_view handler) const {
    const auto controls = driver_->tappable();
    return std::any_of(controls.begin(), controls.end(), [&](const TappableControl& control) {
        return std::find(control.handlers.begin(), control.handlers.end(), handler) != control.handlers.end();
    });
}

std::vector<std::string> MainScenePlay::views() const {
    return nlohmann::json::parse(driver_->stateJson()).at("views").get<std::vector<std::string>>();
}

std::string MainScenePlay::spriteOf(std::string_view name) const {
    const Image* image = driver_->object(name).get<Image>();
    // An object without an Image and an Image without a sprite both give an empty string.
    if (!image || !image->sprite.get()) return "";
    return image->sprite.get()->name;
}

}  // namespace sv::play
