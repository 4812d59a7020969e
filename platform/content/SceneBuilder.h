#pragma once
// Builds a Scene from an expanded description: objects, then every component, then the
// fields, then the handler bindings, then onBound. Any failure throws one ContentError
// naming file, location, object, class and field; nothing of the scene survives it.
//
// Object keys: "name" (required), "tag", "active" (default true), "pos" [x, y] (default
// [0, 0]), "size" [w, h] (default: the parent's size), "children"; every other key is a
// component class ("image", "button", "GameManager", …) whose value holds its fields, or
// an array of such values for several components of one class ("soundSource": [ … ]).

#include <memory>
#include <string>

#include "platform/content/JsonFile.h"

namespace sv {

class ClassRegistry;
class ContentLibrary;
class Runtime;
class Scene;

std::unique_ptr<Scene> buildScene(const std::string& name, const Json& objects, const ContentLibrary& content,
                                  Runtime& runtime);

}  // namespace sv
