#pragma once
// The picture library: named pictures (sprites) loaded from JSON files of the form
// {"sprites": {"name": {"size": [w, h], "shapes": [...]}, ...}}; docs/content-pictures.md
// describes the format.
//
// Load every file, then call validate() once: a "use" shape may name a sprite of a file
// loaded later, so references are resolved and checked for cycles only there. A file that
// fails to load leaves the library as it was. Pointers returned by find() stay valid for the
// library's lifetime, across later loads.

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/JsonFile.h"
#include "platform/content/Picture.h"

namespace sv {

class PictureLibrary {
public:
    // Throws ContentError (file, JSON pointer, reason) for unreadable or malformed files and
    // for a sprite name that is already defined. Messages name the file `displayName` (or
    // the path when that is empty); syntax errors name the path.
    void loadFile(const std::filesystem::path& path, const std::string& displayName = "");
    // The same for a file already parsed.
    void load(const Json& document, const std::string& displayName);

    // load() in two steps, so that files can be read on several threads at once: read()
    // touches no library; add() the files in the order load() would have taken them, and
    // each throws then what load() would have thrown.
    class FileRead;
    static FileRead read(const Json& document, const std::string& displayName);
    void add(FileRead&& file);

    // Resolves every "use" shape; throws ContentError for an unknown picture or a cycle.
    void validate();

    const Picture* find(std::string_view name) const;
    std::vector<std::string> names() const;  // sorted

private:
    struct Entry {
        Picture picture;
        std::string file;  // where it was defined, for error messages
    };
    void requireNew(const std::string& name, const std::string& file) const;
    enum class Visit { Unseen, Open, Done };
    using Visits = std::unordered_map<const Entry*, Visit>;
    void resolve(Entry& entry, Visits& visits, std::vector<std::string_view>& path);

    std::map<std::string, Entry, std::less<>> entries_;
};

// A picture file read, up to its first fault.
class PictureLibrary::FileRead {
    friend class PictureLibrary;
    std::string file_;
    std::vector<std::pair<std::string, Entry>> sprites_;
    std::string failedSprite_;  // the sprite being read at the fault, if it was at one
    std::exception_ptr failure_;
};

}  // namespace sv
