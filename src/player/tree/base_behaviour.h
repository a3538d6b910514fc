#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/values/table.h"

namespace BookPlayer {

class Player;
class Project;
class Scene;
class Node;

namespace Components {
class BaseComponent;
class MeshComponent;
class CameraComponent;
class FrameAnimationComponent;
class AudioComponent;
class KaraokeComponent;
class ParticlesComponent;
class TapZoneComponent;
class ButtonComponent;
class MazeComponent;
class CurvePathComponent;
}  // namespace Components

/// One element of a book's tree: the player at the root, then the project, its scenes and their nodes. Each is a
/// component on a scene object of its own, which owns the element's node components and its children's objects.
class BaseBehaviour : public Component {
public:
    /// Deeper nesting than this is taken for malformed data: no book needs it, and the tree is built recursively.
    static constexpr int MAX_DEPTH = 64;

    /// Puts the element and its subtree back as authored: pose, components, then children.
    virtual void Reset();
    /// Makes the element's components and children from `data`.
    virtual void Initialize();

    /// A fully built child element of kind `T`, registered in the project's references. Malformed data throws
    /// `DataError`; what had been built of the child is destroyed first.
    template <class T>
    T& CreateChild(const Table& table);

    /// Every descendant element, depth first, each child before its own descendants.
    std::vector<BaseBehaviour*> ChildrenEnumerator() const;

    /// The rotation as authored, in the authoring tool's Euler angles (degrees).
    Vec3 LocalRotation() const { return localRotation; }
    void SetLocalRotation(Vec3 value);

    /// "Project / Page 4 (Scene2D) / owl": where the element sits, for log lines.
    std::string Path() const;

    int id = 0;
    Ref<Player> player;
    Ref<Project> project;
    Ref<Scene> scene;
    Ref<BaseBehaviour> parent;
    /// Made from "nodes" (a project's are its scenes); empty when there are none.
    std::vector<Ref<BaseBehaviour>> children;
    /// Made from "components", in creation order.
    std::vector<Ref<Components::BaseComponent>> components;
    Table data;

    // The element's components by kind, each null unless the component factory set it.
    Ref<Components::MeshComponent> meshComponent;
    Ref<Components::CameraComponent> cameraComponent;
    Ref<Components::FrameAnimationComponent> frameAnimationComponent;
    Ref<Components::AudioComponent> audioComponent;
    Ref<Components::KaraokeComponent> karaokeComponent;
    Ref<Components::ParticlesComponent> particlesComponent;
    Ref<Components::TapZoneComponent> tapZoneComponent;
    Ref<Components::ButtonComponent> buttonComponent;
    Ref<Components::MazeComponent> mazeComponent;
    Ref<Components::CurvePathComponent> curvePathComponent;

    /// How far below the project this element stands: the project is 0, its scenes 1.
    int depth = 0;

protected:
    /// The components of "components", then their `PostInitialize`, then the children of "nodes".
    void CreateComponents();
    void CreateChildren();

private:
    /// Wires a new child element to this one and builds it.
    void Adopt(BaseBehaviour& child, const Table& table);

    Vec3 localRotation;
};

/// The name that an element of kind `T` takes when its data has none.
template <class T>
constexpr std::string_view DEFAULT_ELEMENT_NAME = "Node";
template <>
inline constexpr std::string_view DEFAULT_ELEMENT_NAME<Project> = "Project";
template <>
inline constexpr std::string_view DEFAULT_ELEMENT_NAME<Scene> = "Scene";

std::string ElementName(const Table& table, std::string_view fallback);

template <class T>
T& BaseBehaviour::CreateChild(const Table& table) {
    SceneObject& object = Object().AddChild(ElementName(table, DEFAULT_ELEMENT_NAME<T>));
    // A scene starts hidden, so that its components wake only when it is shown.
    if constexpr (std::is_same_v<T, Scene>) object.SetActive(false);
    try {
        T& child = object.AddComponent<T>();
        Adopt(child, table);
        return child;
    } catch (...) {
        object.Destroy();
        throw;
    }
}

}  // namespace BookPlayer
