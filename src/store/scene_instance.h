#pragma once

#include "engine/core/ref.h"
#include "engine/core/services.h"

namespace BookStore {

/// Gives a component class of the store scene its `Instance()`: the one that woke last, null once that has gone.
template <class T>
class SceneInstance {
public:
    static Ref<T> Instance() { return Service<Slot>().instance; }

protected:
    void BecomeInstance() { Service<Slot>().instance = static_cast<T*>(this); }

private:
    // Only T may derive from this, so that the cast above is sound.
    friend T;
    SceneInstance() = default;

    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace BookStore
