#pragma once
// The services that outlive scenes: one of each per run of the game. Components reach them
// through Component::services().

namespace sv {

class Log;
class SaveStore;
class Audio;
class Device;
class AdNetwork;
class ConsentService;

struct Services {
    Log& log;
    SaveStore& save;
    Audio& audio;
    Device& device;
    AdNetwork& ads;
    ConsentService& consent;
};

}  // namespace sv
