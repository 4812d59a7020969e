#pragma once
// The persistent key-value store of progress flags: one file, SaveFile.json, in a save
// directory, holding a JSON object of key → boolean. Every change is written through at
// once and replaces the file atomically, so a crash leaves the old file or the new one.
//
// Failures never throw to the game; each is an error line in the log, and what a player
// should hear of is also a SaveProblem (the front end shows a notice). Only a file that was
// read and is not a JSON object is corrupt: it is moved aside (SaveFile.json.corrupt-1, -2,
// …; kept, never overwritten) and the store starts empty. A file that cannot be read, is not
// a regular file, is too large to be a save, or is read-only is left in place and never
// replaced: the store plays on with its flags in memory. A value that is not a boolean
// keeps the key present. A write that fails leaves the previous file whole; the flags stay
// in memory and the next save tries again.
//
// One game at a time per save directory: the store makes the directory and locks it when it
// is made, before it reads the file. A second store on a directory whose lock is held
// elsewhere reads the flags but never writes there (SaveProblem::InUse), neither the save
// nor the files beside it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SafeFile.h"

namespace sv {

class Log;

// What went wrong with the save that the player should be told of, once each.
enum class SaveProblem {
    SetAside,      // the file was corrupt and was moved aside; a new game starts
    Unreadable,    // the file cannot be read; it is kept, and progress is not saved
    ReadOnly,      // the file is read-only; it is kept, and progress is not saved
    InUse,         // another game holds the save directory; progress is not saved
    WriteFailed,   // a save failed; progress is kept until the game is closed
    DeleteFailed,  // a new game could not delete the old save; it comes back at the next start
    SessionSetAside,  // the session left by the last quit could not be read; the game goes on from the save
};

class SaveStore {
public:
    static constexpr const char* kFileName = "SaveFile.json";
    // No save comes near this; a larger file is not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Makes the directory (with its parents), locks it, removes what a killed writer of the
    // save or of `besideFiles` left behind, and reads the file if there is one; a missing
    // file means no flags. One store per directory: two stores on the same file would
    // overwrite each other's flags.
    SaveStore(std::filesystem::path directory, Log& log, std::vector<std::string> besideFiles = {});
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

    // Problems so far that takeNewProblems() has not handed out yet; each kind once.
    std::vector<SaveProblem> takeNewProblems();
    // A problem of a file beside the save, for the same notice.
    void report(SaveProblem problem);
    // False once the file is kept as it is (unreadable, read-only, or in use elsewhere).
    bool writesAllowed() const { return keptReason_.empty(); }

    // The other files of the folder (the consent decision, the window's place, the session),
    // replaced atomically or removed only while no other game holds the folder. Each
    // answers an empty text on success, else what failed.
    bool mayWriteFolder() const { return !heldElsewhere_; }
    std::string replaceBeside(std::string_view name, std::string_view contents);
    std::string removeBeside(std::string_view name);
    // A file beside the save that is progress too: deleteAll() removes it with the save.
    void deleteWithSave(std::string name) { deletedWithSave_.push_back(std::move(name)); }

    // Where the store lives.
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path filePath() const { return directory_ / kFileName; }

private:
    void load();
    void save();
    // Takes the directory's lock once it exists; false when another game holds it.
    bool lockDirectory();
    void mergeFileFromDisk();
    // Leaves the file as it is from now on, for `reason`.
    void keepFile(const std::string& reason, SaveProblem problem);

    std::filesystem::path directory_;
    Log& log_;
    std::map<std::string, bool, std::less<>> values_;
    bool fileCurrent_ = true;  // the file (or its absence) matches values_
    std::vector<std::string> besideFiles_;
    std::vector<std::string> deletedWithSave_;
    std::optional<DirectoryLock> lock_;
    bool heldElsewhere_ = false;
    std::string keptReason_;
    std::vector<SaveProblem> problems_;
    std::size_t problemsTaken_ = 0;
};

// The default save directory of the game whose data folder is `folderName`:
// $XDG_DATA_HOME/folderName, else ~/.local/share/folderName. A relative or empty
// XDG_DATA_HOME is ignored, as the XDG rules ask.
std::filesystem::path defaultSaveDirectory(std::string_view folderName);

}  // namespace sv
