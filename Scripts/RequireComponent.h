#pragma once
// A check for classes that work on a component of an object they are given: the scene
// fails to load, naming the object, instead of the first tap failing later.

#include <string>

#include "Scripts/Common.h"

namespace game {

template <class T>
void requireComponent(const SceneObject& object, const char* what) {
    if (!object.get<T>()) throw BindError("object '" + object.path() + "' has no " + what);
}

}  // namespace game
