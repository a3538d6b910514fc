#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

/// Fills and wires the empty object that it is given, and returns its main component.
template <class T>
using Template = std::function<T&(SceneObject&)>;

/// Builds `source` as a new last child of `parent`. Its components wake once it is all wired.
template <class T>
T& Instantiate(const Template<T>& source, SceneObject& parent) {
    T* made = nullptr;
    parent.BuildChild({}, [&](SceneObject& object) { made = &source(object); });
    return *made;
}
