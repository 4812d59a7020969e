// The save store on a hostile save file: reading it, recording a flag and saving again may
// set it aside or keep it, and must do nothing else.

#include "fuzz/FuzzInput.h"
#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dir = sv::fuzz::scratchFolder() / "save";
    std::filesystem::remove_all(dir);
    sv::fuzz::writeFile(dir / sv::SaveStore::kFileName, sv::fuzz::asText(data, size));
    sv::Log log;
    sv::SaveStore store(dir, log);
    for (const std::string& key : store.keys()) (void)store.getBool(key);
    store.record("Gotlemongamestart");
    store.autoSave();
    (void)store.takeNewProblems();
    return 0;
}
