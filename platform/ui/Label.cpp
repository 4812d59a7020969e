/*
 * Finds words for an object in falling order of preference: its Label, the first text met in a
 * depth-first walk, then its name split into words. An incomplete LocalizedText passed back means
 * nothing was found, and labelOf turns to the name only then. A bound Label has both languages, so
 * it ends the search.
 */
#include "platform/ui/Label.h"

#include <cctype>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace sv {

void Label::onBound() {
    if (en.value().empty() || ja.value().empty()) throw BindError("a label needs both \"en\" and \"ja\"");
}

namespace {

// The first text shown at or below the object, in tree order: a localised one in both
// languages, a plain one as it stands.
LocalizedText shownText(const SceneObject& object) {
    // The object's own components are tried before its children, so its own text wins over a
    // child's.
    for (const auto& c : object.components()) {
        if (LocalizedText t = c->localizedText(); t.complete()) return t;
        if (const auto* text = dynamic_cast<const Text*>(c.get()); text && !text->text.value().empty())
            return {text->text, text->text};
    }
    for (const auto& child : object.children())
        if (LocalizedText t = shownText(*child); t.complete()) return t;
    return {};
}

// The cast matters: the cctype functions are undefined for negative values, which bytes beyond
// ASCII give where char is signed.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

bool startsWord(char previous, char c) {
    // A capital after a capital starts no word, so a run of capitals stays together.
    return (isLower(previous) && isUpper(c)) || (isLetter(previous) && isDigit(c)) || (isDigit(previous) && isLetter(c));
}

}  // namespace

LocalizedText contentLabelOf(const SceneObject& object) {
    if (const Label* label = object.get<Label>()) return {label->en, label->ja};
    return shownText(object);
}

LocalizedText labelOf(const SceneObject& object) {
    if (LocalizedText given = contentLabelOf(object); given.complete()) return given;
    const std::string name = readableName(object.name());
    return {name, name};
}

std::string readableName(std::string_view name) {
    std::string out;
    char previous = ' ';
    for (const char c : name) {
        const bool separator = c == '_' || c == '-' || c == ' ';
        // "r1table" breaks before the 1 and again before the t, giving "R 1 table".
        if (separator || (!out.empty() && startsWord(previous, c))) {
            // Leading separators add no space and a run of them adds one, so "_a__b" becomes "A
            // b".
            if (!out.empty() && out.back() != ' ') out += ' ';
        }
        if (!separator) out += isUpper(c) && !out.empty() ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
        previous = c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace sv
