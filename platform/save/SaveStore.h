#pragma once
// The persistent key-value store of progress flags. One file (SaveFile.json) in a save
// directory; every record is written through at once and replaces the file atomically.
//
// Failures never throw to the game: an unreadable file is moved aside and the store starts
// empty; a write that fails logs one error line and the flag stays recorded in memory.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace sv {

class Log;

class SaveStore {
public:
    static constexpr const char* kFileName = "SaveFile.json";

    // Reads the file if there is one. The directory is created on the first write.
    SaveStore(std::filesystem::path directory, Log& log);

    // Stores `true` under the key and writes the file before returning.
    void record(std::string_view key);
    bool has(std::string_view key) const;
    // The stored boolean, false when the key is absent.
    bool getBool(std::string_view key) const;
    // Removes the file and every key with it.
    void deleteAll();
    // The automatic-save request: writes what is held now.
    void autoSave();

    const std::set<std::string, std::less<>>& keys() const { return keys_; }
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path filePath() const { return directory_ / kFileName; }

private:
    void load();
    bool writeFile();

    std::filesystem::path directory_;
    Log& log_;
    std::set<std::string, std::less<>> keys_;
};

// The default save directory: $XDG_DATA_HOME/sunnyvilla, else ~/.local/share/sunnyvilla.
std::filesystem::path defaultSaveDirectory();

}  // namespace sv
