#pragma once

#include "engine/scene/scene_object.h"

namespace Tween {

/// What a tween acts on and is found by: anything `Tracked`, given by pointer, reference or `Ref`, and held weakly.
struct Subject {
    Ref<const Tracked> identity;
    /// The scene object that moves: the subject itself, or the object that it is a component of.
    Ref<SceneObject> object;

    Subject() = default;
    Subject(std::nullptr_t) {}
    template <std::derived_from<Tracked> T>
    Subject(T* subject) : identity(subject) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            object = subject;
        } else if constexpr (std::derived_from<T, Component>) {
            if (subject) object = subject->Object();
        }
    }
    template <std::derived_from<Tracked> T>
    Subject(T& subject) : Subject(&subject) {}
    template <class T>
    Subject(const Ref<T>& subject) : Subject(subject.Get()) {}

    /// Nothing is the same as a missing or destroyed subject.
    bool Is(const Subject& other) const { return identity && identity.Get() == other.identity.Get(); }
};

}  // namespace Tween
