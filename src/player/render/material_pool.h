#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Shader;

namespace BookPlayer {

class BaseBehaviour;
class Node;
class Scene;

/// The materials that the book's drawables share, one for each shader and texture keys, so that neighbours batch.
/// Their textures follow the resource loader: set when they arrive, cleared when they are released.
class MaterialPool final : public Component {
public:
    using OnUpdate = Callback<const MaterialPtr&>;

    /// The pooled material for `node`'s drawing with the shader "BookPlayer/" and `shaderName` ("Default" when none),
    /// or null, logged, when there is no such shader. The first call of a node for a material registers it for the
    /// textures; `onUpdate` then hears each texture that arrives or goes.
    MaterialPtr Register(Node& node, std::optional<std::string_view> shaderName, std::string_view mainKey,
                         std::optional<std::string_view> secondaryKey, OnUpdate onUpdate);
    /// As above, with a value handed to `onUpdate` each time: a submesh's index, or an object.
    template <class T>
    MaterialPtr Register(Node& node, std::optional<std::string_view> shaderName, std::string_view mainKey,
                         std::optional<std::string_view> secondaryKey, Callback<const MaterialPtr&, T> onUpdate,
                         T userData) {
        return Register(node, shaderName, mainKey, secondaryKey, WithUserData(std::move(onUpdate), userData));
    }
    /// For a scene's own textures (its pages): an empty name is "Default" too, and there is no second texture.
    template <class T>
    MaterialPtr Register(Scene& scene, std::optional<std::string_view> shaderName, std::string_view mainKey,
                         Callback<const MaterialPtr&, T> onUpdate, T userData) {
        return RegisterScene(scene, shaderName, mainKey, WithUserData(std::move(onUpdate), userData));
    }
    MaterialPtr RegisterScene(Scene& scene, std::optional<std::string_view> shaderName, std::string_view mainKey,
                              OnUpdate onUpdate);

    /// Drops every material and registration: the book is going.
    void RemoveAll();

    /// Rehearses (see `RehearseDraw`) one material whose picture has come, in a frame that has brought none: a
    /// material's first draw is otherwise in the frame that shows its page, along with the rest of the page change.
    void OnLateUpdate() override;

    /// Set on the player's scene by its authors; nothing reads it.
    std::vector<const Shader*> shaders;
    std::unordered_map<std::string, MaterialPtr> materials;
    /// Owner id, "|" and pool key, for each material that an element has registered.
    std::set<std::string> registeredNodeMaterials;

private:
    struct Lookup {
        MaterialPtr material;
        std::string key;
        bool registered = false;
    };

    template <class T>
    static OnUpdate WithUserData(Callback<const MaterialPtr&, T> onUpdate, T userData) {
        if (!onUpdate) return nullptr;
        return Unowned([onUpdate = std::move(onUpdate), userData = std::move(userData)](const MaterialPtr& material) {
            onUpdate(material, userData);
        });
    }
    /// For a material whose picture has just come.
    void QueueRehearsal(const MaterialPtr& material);
    /// Finds or makes the material and records `ownerId` as registered for it.
    std::optional<Lookup> Find(int ownerId, std::string_view shaderName, std::string_view mainKey,
                               std::optional<std::string_view> secondaryKey);

    /// Oldest first, each once.
    std::deque<std::weak_ptr<Material>> unrehearsed;
    std::set<std::weak_ptr<Material>, std::owner_less<>> queued;
    int64_t lastArrivalFrame = -1;
};

}  // namespace BookPlayer
