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

#include "platform/content/JsonFile.h"

namespace sv {

class TemplateLibrary {
public:
    // One parsed file; `file` names it in messages.
    void load(const Json& root, const std::string& file);

    // The object a use describes, not yet expanded further, made of the use's own keys and
    // arguments (which are moved out of it). Throws ContentError.
    Json instantiate(Json&& use, const std::string& file, const std::string& pointer) const;

private:
    struct Template {
        Json params;  // name -> default (null: required)
        Json object;
    };
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace sv
