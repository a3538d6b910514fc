#pragma once

#include <functional>
#include <map>

#include "engine/scene/scene_object.h"

/// The application's named scenes. A loaded scene is a root object that bears the scene's name.
class Scenes : public Tracked {
public:
    /// Fills the scene's root object. Nothing in it wakes before the function has returned.
    using Builder = std::function<void(SceneObject& root)>;

    enum class Mode {
        Single,    ///< Replaces the loaded scenes and becomes the active one.
        Additive,  ///< Joins them.
    };

    /// A load that happens at the start of the next frame. A task can `co_await` it.
    struct Loading {
        int64_t frame;
        bool IsDone() const { return Time::FrameCount() >= frame; }
    };

    Scenes();

    void Register(std::string name, Builder builder);
    bool Has(const std::string& name) const { return builders.contains(name); }

    /// An unknown name logs an error, changes nothing and gives false.
    bool Load(const std::string& name, Mode mode = Mode::Single);
    Loading LoadAsync(std::string name, Mode mode = Mode::Single);
    void Unload(std::string_view name);
    /// Destroys everything, the persistent objects too.
    void UnloadAll();

    /// The root objects of the loaded scenes, oldest first.
    std::vector<Ref<SceneObject>> Loaded() const;
    /// The root of the active scene; of an empty, unnamed one before any has been loaded.
    SceneObject& Active();
    /// The parent of the objects that survive scene loads.
    SceneObject& Persistent();
    /// The parent of all roots, for searches through everything.
    const SceneObject& World() const { return world; }

private:
    void LoadPending();

    SceneObject world{"World"};
    Ref<SceneObject> active, persistent;
    std::map<std::string, Builder> builders;
    std::vector<std::pair<std::string, Mode>> pending;
};
