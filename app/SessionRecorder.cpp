#include "app/SessionRecorder.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/Driver.h"
#include "app/Options.h"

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
    write("# A Sunnyvilla session recorded in the window. Replay it on a save directory as it");
    write("# was when the session began:");
    write("#   sunnyvilla --headless --scene " + options.scene + " --lang " + languageFor(options) + " --script " +
          file.filename().string());
}

void SessionRecorder::tap(Vec2 reference, double gameTime) {
    waitUntil(gameTime);
    write("click " + fixed(reference.x, 1) + " " + fixed(reference.y, 1));
    replayed_ += 1 / Driver::kFrameRate;
}

void SessionRecorder::key(NavKey key, KeyboardNavigation::Outcome outcome, double gameTime) {
    if (outcome == KeyboardNavigation::Outcome::Nothing) return;  // the driver would refuse it
    waitUntil(gameTime);
    write(std::string("key ") + navKeyName(key));
    if (outcome == KeyboardNavigation::Outcome::Tapped) replayed_ += 1 / Driver::kFrameRate;
}

void SessionRecorder::appState(AppState state, double gameTime) {
    waitUntil(gameTime);
    write(state == AppState::Background ? "background" : "foreground");
}

void SessionRecorder::waitUntil(double gameTime) {
    const double frames = std::round((gameTime - replayed_) * Driver::kFrameRate);
    if (frames < 1) return;
    write("wait " + fixed(frames / Driver::kFrameRate, 4));
    replayed_ += frames / Driver::kFrameRate;
}

void SessionRecorder::write(const std::string& line) { out_ << line << '\n' << std::flush; }

}  // namespace sv
