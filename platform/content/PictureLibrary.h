#pragma once
// The picture library: named pictures (sprites) loaded from JSON files of the form
// {"sprites": {"name": {"size": [w, h], "shapes": [...]}, ...}}; docs/content-pictures.md
// describes the format.
//
// Load every file, then call validate() once: a "use" shape may name a sprite of a file
// loaded later, so references are resolved and checked for cycles only there. A file that
// fails to load leaves the library as it was. Pointers returned by find() stay valid for the
// library's lifetime, across later loads.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

    // Resolves every "use" shape; throws ContentError for an unknown picture or a cycle.
    void validate();

    const Picture* find(std::string_view name) const;
    std::vector<std::string> names() const;  // sorted

private:
    struct Entry {
        Picture picture;
        std::string file;  // where it was defined, for error messages
    };
    enum class Visit { Unseen, Open, Done };
    void resolve(Entry& entry, std::map<const Entry*, Visit>& visits, std::vector<std::string>& path);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace sv
