#pragma once
// A player's session on the real content through the headless driver, with a save
// directory of its own that can be given flags before the game starts.

#include <initializer_list>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "tests/support/World.h"

namespace sv::test {

class PlaySession {
public:
    // Flags present in the save store before the first launch.
    explicit PlaySession(std::initializer_list<const char*> flags = {}, std::string language = "en") : language_(std::move(language)) {
        Log quiet;
        SaveStore store(save_.path(), quiet);
        for (const char* flag : flags) store.record(flag);
    }

    Options options(const std::string& scene = "TitleScene") const {
        Options o;
        o.saveDir = save_.path();
        o.language = language_;
        o.scene = scene;
        return o;
    }
    Driver& launch(const std::string& scene = "TitleScene") {
        driver_ = std::make_unique<Driver>(options(scene));
        return *driver_;
    }
    Driver& driver() { return *driver_; }
    std::filesystem::path saveFile() const { return save_.path() / SaveStore::kFileName; }

private:
    TempDir save_;
    std::string language_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace sv::test
