/*
 * Keeps a map of named boolean flags in step with one JSON file, in a directory it locks for
 * itself. Construction makes the directory, takes the lock and loads the file; after that record()
 * and autoSave() go through save(), which turns the whole map into text and replaces the file. Two
 * pieces of state steer the writing: fileCurrent_ tells whether the disk matches the map, and
 * keptReason_, once set, stops the save file from being written or removed for the rest of the
 * store's life. Failures end as a log line and often as a SaveProblem queued for
 * takeNewProblems().
 */
#include "platform/save/SaveStore.h"

#include "platform/core/Log.h"
#include "platform/save/SafeFile.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

namespace sv {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, bool, std::less<>>;

// What a save file's text holds: its values, why it is no save file (`corrupt`), and the keys
// whose values are not booleans (kept as present, reading false).
struct Parsed {
    Values values;
    std::string corrupt;
    std::vector<std::string> notBoolean;
};

// Bad text comes back in `corrupt` rather than as an exception. For {"a": true, "b": 1} the values
// are a = true and b = false, with b listed in notBoolean.
Parsed parseValues(const std::string& text) {
    Parsed result;
    nlohmann::json doc;
    try {
        // Empty text throws here too, so an empty file counts as corrupt, not as a store with no
        // flags.
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        result.corrupt = e.what();
        return result;
    }
    if (!doc.is_object()) {
        result.corrupt = std::string("not a JSON object but ") + doc.type_name();
        return result;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_boolean()) result.notBoolean.push_back(key);
        // The type test comes first because get<bool>() throws on anything but a boolean, and this
        // loop is outside the try.
        result.values.emplace(key, value.is_boolean() && value.get<bool>());
    }
    return result;
}

std::string serialise(const Values& values) {
    // Starting from an object makes an empty map come out as {}; a default json would be written
    // as null, which parseValues() calls corrupt.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) doc[key] = value;
    // A key that is not UTF-8 cannot be written as JSON; replacing its bad bytes beats throwing.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

fs::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

}  // namespace

SaveStore::SaveStore(fs::path directory, Log& log, std::vector<std::string> besideFiles)
    : directory_(std::move(directory)), log_(log), besideFiles_(std::move(besideFiles)) {
    // Made and locked before the file is read: a game that took the lock only at its first
    // save would write over what another game saved in between.
    std::error_code ec;
    // The error is dropped: without a directory the lock attempt answers Failed, and save() tries
    // both steps again.
    fs::create_directories(directory_, ec);
    lockDirectory();
    load();
}

bool SaveStore::lockDirectory() {
    if (lock_) return true;
    std::string error;
    switch (DirectoryLock::tryLock(directory_, lock_, error)) {
        case DirectoryLock::Outcome::Locked:
            // Leftover temporaries may go only under the lock; without it they could belong to a
            // game that is writing right now.
            removeStaleTemporaries(filePath());
            for (const std::string& name : besideFiles_) removeStaleTemporaries(directory_ / name);
            return true;
        case DirectoryLock::Outcome::HeldElsewhere:
            heldElsewhere_ = true;
            keepFile("another game is using " + directory_.string(), SaveProblem::InUse);
            return false;
        case DirectoryLock::Outcome::Failed: return true;  // no directory yet, or none can be made: the write says why
    }
    return true;
}

void SaveStore::keepFile(const std::string& reason, SaveProblem problem) {
    // The first reason wins: a directory in use whose file is also read-only is reported as InUse
    // alone.
    if (!keptReason_.empty()) return;
    keptReason_ = reason;
    log_.error("save store: " + reason + "; the save file is left as it is and progress is kept in memory only");
    report(problem);
}

void SaveStore::report(SaveProblem problem) {
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) problems_.push_back(problem);
}

std::vector<SaveProblem> SaveStore::takeNewProblems() {
    // problems_ only grows and problemsTaken_ counts what was handed out: with three entries and
    // two taken, only the third is returned.
    std::vector<SaveProblem> fresh(problems_.begin() + static_cast<std::ptrdiff_t>(problemsTaken_), problems_.end());
    problemsTaken_ = problems_.size();
    return fresh;
}

void SaveStore::load() {
    const fs::path file = filePath();
    const bool ours = !heldElsewhere_;
    const FileRead read = readWholeFile(file, kMaxFileBytes);
    // With no file, the empty map and the initial fileCurrent_ = true already agree with the disk.
    if (!read.exists) return;
    if (!read.error.empty()) return keepFile("cannot read " + file.string() + " (" + read.error + ")", SaveProblem::Unreadable);

    Parsed parsed = parseValues(read.contents);
    if (parsed.corrupt.empty()) {
        values_ = std::move(parsed.values);
        for (const std::string& key : parsed.notBoolean)
            log_.error("save store: the value of \"" + key + "\" in " + file.string() + " is not a boolean; the flag is kept as present");
        // The flags are loaded before writing is barred, so a read-only save can still be played
        // from.
        if (!read.writable) keepFile(file.string() + " is read-only", SaveProblem::ReadOnly);
        return;
    }
    if (!ours) return;  // another game's file, not this one's to move
    const MovedAside moved = moveAside(file, "corrupt");
    if (!moved.error.empty()) {
        keepFile("cannot use " + file.string() + " (" + parsed.corrupt + ") and could not move it aside to " +
                     moved.to.string() + " (" + moved.error + ")",
                 SaveProblem::Unreadable);
        return;
    }
    log_.error("save store: cannot use " + file.string() + " (" + parsed.corrupt + "); moved it aside to " +
               moved.to.string() + " and started with no flags");
    report(SaveProblem::SetAside);
}

void SaveStore::save() {
    // Cleared first so that each early return leaves the file marked as behind, which makes
    // record() try again even for a flag already stored.
    fileCurrent_ = false;
    if (!writesAllowed()) return;
    if (!lock_) {
        // The folder could not be made at the start; now that it can, what another game
        // saved there meanwhile joins these flags instead of being written over.
        std::error_code ec;
        fs::create_directories(directory_, ec);  // replaceFile reports what fails
        if (!lockDirectory()) return;
        if (lock_) mergeFileFromDisk();
    }
    const std::string error = replaceFile(filePath(), serialise(values_));
    fileCurrent_ = error.empty();
    if (fileCurrent_) return;
    log_.error("save store: could not write " + filePath().string() + ": " + error + "; the flags are kept in memory only");
    report(SaveProblem::WriteFailed);
}

void SaveStore::mergeFileFromDisk() {
    const FileRead read = readWholeFile(filePath(), kMaxFileBytes);
    if (!read.exists || !read.error.empty()) return;
    Parsed parsed = parseValues(read.contents);
    // try_emplace keeps a key already in memory: with a = true here and a = false, b = true on
    // disk, the result is a = true, b = true.
    for (auto& [key, value] : parsed.values) values_.try_emplace(key, value);
}

std::string SaveStore::replaceBeside(std::string_view name, std::string_view contents) {
    // Only a lock held elsewhere stops these files; a save kept as unreadable or read-only does
    // not.
    if (heldElsewhere_) return "another game is using " + directory_.string();
    return replaceFile(directory_ / name, contents);
}

std::string SaveStore::removeBeside(std::string_view name) {
    if (heldElsewhere_) return "another game is using " + directory_.string();
    return removeFile(directory_ / name);
}

void SaveStore::record(std::string_view key) {
    const auto [entry, added] = values_.try_emplace(std::string(key), true);
    // A present key can still hold false, from a value in the file that was no boolean; it goes on
    // to be set true and written.
    if (!added && entry->second && fileCurrent_) return;
    entry->second = true;
    save();
}

bool SaveStore::has(std::string_view key) const { return values_.contains(key); }

bool SaveStore::getBool(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() && entry->second;
}

// The map's order makes this list sorted, so SessionKeeper can compare two of them directly to see
// whether the same flags are present.
std::vector<std::string> SaveStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back(key);
    return result;
}

void SaveStore::deleteAll() {
    for (const std::string& name : deletedWithSave_)
        if (const std::string error = removeBeside(name); !error.empty()) log_.error("save store: could not delete " + error);
    values_.clear();
    fileCurrent_ = false;
    const std::string error = writesAllowed() ? removeFile(filePath()) : keptReason_;
    fileCurrent_ = error.empty();
    if (fileCurrent_) return;
    log_.error("save store: could not delete the save file: " + error);
    report(SaveProblem::DeleteFailed);
}

void SaveStore::autoSave() {
    // An empty map still gets written after a failed removal in deleteAll(), which leaves
    // fileCurrent_ false: the old flags are then replaced by {}, provided writes are allowed.
    if (values_.empty() && fileCurrent_) return;
    save();
}

fs::path defaultSaveDirectory(std::string_view folderName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The null test must come first, since a path cannot be built from a null pointer.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / folderName;
    return homeDirectory() / ".local" / "share" / folderName;
}

}  // namespace sv
