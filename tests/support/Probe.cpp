/*
 * Logs each hook under the owning object's name and later picks those lines out by the same
 * "<object> " prefix, so note and hooksOf have to agree on the format.
 */
#include "tests/support/Probe.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace sv::test {

void Probe::Tapped() { note("tapped"); }

void Probe::note(const char* hook) { log().info(object().name() + " " + hook); }

void registerProbe(ClassRegistry& registry) { registry.add<Probe>("Probe").handler("Tapped", &Probe::Tapped); }

std::vector<std::string> hooksOf(const Log& log, std::string_view object, std::size_t since) {
    // The trailing space keeps "door" from matching lines of "door2".
    const std::string prefix = std::string(object) + " ";
    std::vector<std::string> out;
    for (const auto& line : log.since(since))
        if (line.text.starts_with(prefix)) out.push_back(line.text.substr(prefix.size()));
    return out;
}

}  // namespace sv::test
