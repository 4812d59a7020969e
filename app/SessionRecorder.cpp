/*
 * Writes a driver script line by line as the session goes on. Every event passes through
 * waitUntil(), which first writes the wait that brings the replay's clock, replayed_, up to the
 * event's game time; events that make the replay run a frame then move that clock on themselves.
 * finish() comes last and records the state to compare against.
 */
#include "app/SessionRecorder.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "app/Driver.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/core/Scene.h"

namespace sv {
namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file, const Options& options) : out_(file) {
    if (!out_) throw std::runtime_error("cannot write the recording " + file.string());
    std::string replay = "#   sunnyvilla --headless";
    // The header names the language the session ran in, so a replay does not depend on the
    // settings of the machine it runs on.
    for (const std::string& arg : playArguments(options, languageFor(options))) replay += " " + arg;
    write("# A Sunnyvilla session recorded in the window. Replay it on a save directory as it");
    write("# was when the session began:");
    write(replay + " --script " + file.filename().string());
}

void SessionRecorder::tap(Vec2 reference, const std::string& reached, double gameTime) {
    waitUntil(gameTime);
    write("click " + fixed(reference.x, 1) + " " + fixed(reference.y, 1) + " reaching " + reached);
    // The replayed click runs one frame of its own; uncounted, every later wait would be a frame
    // too long.
    replayed_ += 1 / Driver::kFrameRate;
}

void SessionRecorder::key(NavKey key, KeyboardNavigation::Outcome outcome, double gameTime) {
    navigation(std::string("key ") + navKeyName(key), outcome, gameTime);
}

void SessionRecorder::pad(PadButton button, KeyboardNavigation::Outcome outcome, double gameTime) {
    navigation(std::string("pad ") + padButtonName(button), outcome, gameTime);
}

void SessionRecorder::navigation(const std::string& command, KeyboardNavigation::Outcome outcome, double gameTime) {
    if (outcome == KeyboardNavigation::Outcome::Nothing) return;  // the driver would refuse it
    waitUntil(gameTime);
    write(command);
    // Only an outcome of Tapped costs the replay a frame; other keys leave its clock alone.
    if (outcome == KeyboardNavigation::Outcome::Tapped) replayed_ += 1 / Driver::kFrameRate;
}

void SessionRecorder::appState(AppState state, double gameTime) {
    waitUntil(gameTime);
    write(state == AppState::Background ? "background" : "foreground");
}

void SessionRecorder::finish(Game& game) {
    waitUntil(game.runtime().time());
    write("# Where the session ended:");
    write("expect scene " + (game.runtime().scene() ? game.runtime().scene()->name() : std::string("-")));
    // Each name gets a space before it, and an empty list becomes " -", so the expect line is
    // never left without a value.
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names) text += " " + name;
        return names.empty() ? std::string(" -") : text;
    };
    write("expect views" + list(Driver::viewsOf(game)));
    write("expect flags" + list(game.save().keys()));
}

void SessionRecorder::waitUntil(double gameTime) {
    // Waits are whole frames. At 60 frames a second, say, a gap of 0.508 s is 30.48 frames and is
    // written as "wait 0.5000".
    const double frames = std::round((gameTime - replayed_) * Driver::kFrameRate);
    if (frames < 1) return;
    write("wait " + fixed(frames / Driver::kFrameRate, 4));
    // Adds what was written, not what was asked for, so the rounded-off part counts towards the
    // next wait and errors do not pile up.
    replayed_ += frames / Driver::kFrameRate;
}

void SessionRecorder::write(const std::string& line) { out_ << line << '\n' << std::flush; }

}  // namespace sv
