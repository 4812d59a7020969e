#pragma once
// Object templates: what repeats in a scene (a lock dial, an item's icon and toggle, a
// navigation arrow) written once and used in one line.
//
//   templates/*.json:  {"templates": {"navArrow": {
//                          "params": {"call": null, "sprite": "arrow_left"},   // null: required
//                          "object": {"image": {"sprite": "$sprite"},
//                                     "button": {"onClick": ["$call"]}}}}}
//   a scene:           {"use": "navArrow", "name": "toRoom2", "pos": [440, 0],
//                       "with": {"call": "GameManager.Pushtoroom2"}}
//
// In the template a string that is exactly "$param" becomes the argument's value (of any
// type); "${param}" inside a longer string is replaced by its text. "$name" is the name
// given at the use. Keys written at the use (name, pos, active, …) override the template's.

#include <map>
#include <string>
#include <vector>

#include "platform/content/JsonFile.h"

namespace sv {

class TemplateLibrary {
public:
    // One parsed file; `file` names it in messages.
    void load(const Json& root, const std::string& file);
    // Once every file is loaded: throws ContentError, naming the templates in order, where
    // templates use each other in a cycle (whose uses would never end).
    void checkCycles() const;

    // The object a use describes, not yet expanded further, made of the use's own keys and
    // arguments (which are moved out of it). Adds to `made` what it copied and made: about the
    // memory its values take and the bytes of its texts. Throws ContentError, also for a text made longer than
    // kMaxContentTextBytes.
    Json instantiate(Json&& use, const std::string& file, const std::string& pointer, std::size_t& made) const;

private:
    struct Template {
        Json params;  // name -> default (null: required)
        Json object;
        std::string file;
    };
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace sv
