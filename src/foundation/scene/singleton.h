#pragma once

#include "engine/scene/scenes.h"

/// Base of a component `T` of which there is one, found or made on first use.
template <class T>
class Singleton : public Component {
public:
    /// Null once an instance has been destroyed, so that shutting down never makes a new one.
    static T* Instance() {
        State& state = Service<State>();
        if (state.instance || state.applicationIsQuitting) return state.instance;
        state.instance = Service<Scenes>().World().GetComponentInChildren<T>();
        if (!state.instance) {
            state.instance = &Host().template AddComponent<T>();
            state.isInstantiated = true;
        }
        return state.instance;
    }

    /// Whether `Instance` had to make the instance itself.
    static bool IsInstantiated() { return Service<State>().isInstantiated; }

protected:
    void OnDestroy() override { Service<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false, isInstantiated = false;
    };

    static SceneObject& Host() {
        constexpr const char* NAME = "Singleton";
        Scenes& scenes = Service<Scenes>();
        SceneObject* host = scenes.World().Find(NAME, false);
        if (!host) return scenes.Persistent().AddChild(NAME);
        host->SetParent(scenes.Persistent(), SceneObject::Keep::WorldPose);
        return *host;
    }
};
