#include "platform/save/SaveStore.h"

#include "platform/core/Log.h"
#include "platform/save/SafeFile.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

namespace sv {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, bool, std::less<>>;

// Why `text` is not a save file, or an empty text when it is one.
std::string parseValues(const std::string& text, Values& values) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return e.what();
    }
    if (!doc.is_object()) return std::string("not a JSON object but ") + doc.type_name();
    Values parsed;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_boolean()) return "the value of \"" + key + "\" is not a boolean";
        parsed.emplace(key, value.get<bool>());
    }
    values = std::move(parsed);
    return {};
}

std::string serialise(const Values& values) {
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

SaveStore::SaveStore(fs::path directory, Log& log) : directory_(std::move(directory)), log_(log) { load(); }

void SaveStore::load() {
    const fs::path file = filePath();
    const FileRead read = readWholeFile(file);
    if (!read.exists) return;
    const std::string reason = read.error.empty() ? parseValues(read.contents, values_) : read.error;
    if (reason.empty()) return;

    const MovedAside moved = moveAside(file, "corrupt");
    if (!moved.error.empty()) {
        log_.error("save store: cannot use " + file.string() + " (" + reason + ") and could not move it aside to " +
                   moved.to.string() + " (" + moved.error + "); starting with no flags");
        return;
    }
    log_.error("save store: cannot use " + file.string() + " (" + reason + "); moved it aside to " +
               moved.to.string() + " and started with no flags");
}

void SaveStore::save() {
    const std::string error = replaceFile(filePath(), serialise(values_));
    fileCurrent_ = error.empty();
    if (!fileCurrent_)
        log_.error("save store: could not write " + filePath().string() + ": " + error +
                   "; the flags are kept in memory only");
}

void SaveStore::record(std::string_view key) {
    const auto [entry, added] = values_.try_emplace(std::string(key), true);
    if (!added && entry->second && fileCurrent_) return;
    entry->second = true;
    save();
}

bool SaveStore::has(std::string_view key) const { return values_.contains(key); }

bool SaveStore::getBool(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() && entry->second;
}

std::vector<std::string> SaveStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back(key);
    return result;
}

void SaveStore::deleteAll() {
    values_.clear();
    const std::string error = removeFile(filePath());
    fileCurrent_ = error.empty();
    if (!fileCurrent_) log_.error("save store: could not delete the save file: " + error);
}

void SaveStore::autoSave() {
    if (values_.empty() && fileCurrent_) return;
    save();
}

fs::path defaultSaveDirectory(std::string_view folderName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / folderName;
    return homeDirectory() / ".local" / "share" / folderName;
}

}  // namespace sv
