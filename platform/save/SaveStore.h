#pragma once
// The persistent key-value store of progress flags: one file, SaveFile.json, in a save
// directory, holding a JSON object of key → boolean. Every change is written through at
// once and replaces the file atomically, so a crash leaves the old file or the new one.
//
// Failures never throw to the game. A file that cannot be read or parsed is moved aside
// (SaveFile.json.corrupt-1, -2, …; kept, never overwritten) with one error line, and the
// store starts empty. A write that fails logs one error line; the flags stay in memory.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

class Log;

class SaveStore {
public:
    static constexpr const char* kFileName = "SaveFile.json";

    // Reads the file if there is one; a missing file means no flags. The directory is
    // created (with its parents) only by the first write. One store per directory: two
    // stores on the same file would overwrite each other's flags.
    SaveStore(std::filesystem::path directory, Log& log);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Flags. record() stores true and writes the file before returning; recording a flag
    // that is already stored writes nothing, unless an earlier write failed, in which case
    // it tries again. has() tests presence only; getBool() gives the stored value, false
    // when absent. keys() lists every present key, sorted.
    void record(std::string_view key);
    bool has(std::string_view key) const;
    bool getBool(std::string_view key) const;
    std::vector<std::string> keys() const;

    // The whole store. deleteAll() removes the file and every key, in memory too; a missing
    // file is fine. autoSave() writes what is held now; with nothing held and nothing on
    // disk to replace it does nothing.
    void deleteAll();
    void autoSave();

    // Where the store lives.
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path filePath() const { return directory_ / kFileName; }

private:
    void load();
    void save();

    std::filesystem::path directory_;
    Log& log_;
    std::map<std::string, bool, std::less<>> values_;
    bool fileCurrent_ = true;  // the file (or its absence) matches values_
};

// The default save directory of the game whose data folder is `folderName`:
// $XDG_DATA_HOME/folderName, else ~/.local/share/folderName. A relative or empty
// XDG_DATA_HOME is ignored, as the XDG rules ask.
std::filesystem::path defaultSaveDirectory(std::string_view folderName);

}  // namespace sv
