#pragma once

#include "engine/scene/template.h"

namespace BookStore {

/// Builds a template as the new last child of `parent`, at its origin and at unit scale, as the shelves place their
/// tiles and planks.
template <class T>
T& InstantiateAtOrigin(const Template<T>& source, SceneObject& parent) {
    T& made = Instantiate(source, parent);
    SceneObject& object = [&]() -> SceneObject& {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return made;
        } else {
            return made.Object();
        }
    }();
    object.SetLocalPosition({});
    object.SetLocalScale(Vec3(1.0f));
    return made;
}

}  // namespace BookStore
