#pragma once
// A behaviour that writes each lifecycle call to the log as "<object> <hook>" and counts its
// live instances, for tests of the lifecycle, of scene loads and of loads that fail.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace sv::test {

class Probe : public Component {
public:
    Probe() { ++alive_; }
    ~Probe() override { --alive_; }
    static int alive() { return alive_; }

    // The handler "Probe.Tapped" logs "<object> tapped".
    void Tapped();

protected:
    void onAwake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    bool wantsUpdate() const override { return true; }

private:
    void note(const char* hook);
    static inline int alive_ = 0;
};

void registerProbe(ClassRegistry& registry);

// What the log says of one object: the words after "<object> " in every line about it,
// from log position `since` on.
std::vector<std::string> hooksOf(const Log& log, std::string_view object, std::size_t since = 0);

}  // namespace sv::test
