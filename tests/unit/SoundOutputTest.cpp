// Where sound could go: a start on a machine with nowhere for it skips opening a device that
// can only fail, and every way sound may reach someone still tries it.

#include "platform/audio/SoundOutput.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/World.h"

namespace sv::test {
namespace {

struct PlaceCase {
    const char* name;
    std::map<std::string, std::string> environment;  // a value "@x" is the folder's path + "/x"
    // Created as empty ordinary files, so a socket or device in this table is recognised by its
    // path alone.
    std::vector<std::string> files;                   // below the folder
    bool heard;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

// Near misses sit beside the hits: a device name ending in "c" captures and one ending in "p"
// plays, and a Pulse runtime folder holding a pid but no "native" socket does not count.
const PlaceCase kPlaces[] = {
    {"Nothing", {}, {}, false},
    {"ACaptureDeviceOnly", {}, {"dev/snd/pcmC0D0c", "dev/snd/controlC0"}, false},
    {"ASoundCard", {}, {"dev/snd/pcmC0D0c", "dev/snd/pcmC0D0p"}, true},
    {"AudioDriverChosen", {{"SDL_AUDIODRIVER", "dummy"}}, {}, true},
    {"PulseServerNamed", {{"PULSE_SERVER", "tcp:host"}}, {}, true},
    {"PulseSocket", {{"XDG_RUNTIME_DIR", "@user"}}, {"user/pulse/native"}, true},
    {"PipeWireSocket", {{"XDG_RUNTIME_DIR", "@user"}}, {"user/pipewire-0"}, true},
    {"RuntimeFolderWithoutServer", {{"XDG_RUNTIME_DIR", "@user"}}, {"user/dconf"}, false},
    {"PulseRuntimeInHome", {{"HOME", "@home"}}, {"home/.config/pulse/id-runtime/native"}, true},
    {"StalePulseRuntimeInHome", {{"HOME", "@home"}}, {"home/.config/pulse/id-runtime/pid"}, false},
    {"SystemWidePulse", {}, {"run/pulse/native"}, true},
    {"MachineAlsaConfiguration", {}, {"etc/asound.conf"}, true},
    {"UserAlsaConfiguration", {{"HOME", "@home"}}, {"home/.asoundrc"}, true},
};

class SoundOutput : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SoundOutput, IsTriedWhereverSoundMayBeHeard) {
    const PlaceCase& c = GetParam();
    // Stands in for the root of the file system, so "etc/asound.conf" is looked up below it and
    // the real machine's files do not matter.
    const TempDir dir;
    for (const std::string& file : c.files) dir.write(file, "");
    std::map<std::string, std::string> environment;
    for (const auto& [key, value] : c.environment)
        environment[key] = value.starts_with("@") ? (dir.path() / value.substr(1)).string() : value;
    // Answers like getenv, with null for an unset name. The pointers it returns point into
    // `environment`, which must outlive `places` and stay unchanged while they are in use.
    const SoundPlaces places{[&](const char* name) -> const char* {
                                 const auto it = environment.find(name);
                                 return it == environment.end() ? nullptr : it->second.c_str();
                             },
                             dir.path()};
    // An empty answer means the device should be tried; otherwise it is the reason for skipping
    // it.
    const std::string why = whyNoSoundOutput(places);
    if (c.heard) EXPECT_EQ(why, "");
    else EXPECT_EQ(why, "no sound card and no sound server");
}

INSTANTIATE_TEST_SUITE_P(Places, SoundOutput, ::testing::ValuesIn(kPlaces), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::test
