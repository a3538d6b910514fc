#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// A named place in the world. It owns its components and its children.
class SceneObject final : public Tracked, public Transform {
public:
    ~SceneObject();

    /// A new object at the top of the active scene.
    static SceneObject& Create(std::string name = {});
    /// A new last child on this object's layer, active, with a neutral pose.
    SceneObject& AddChild(std::string name = {});
    /// As `AddChild`, but no hook runs until `build(child)` has made and wired everything in it.
    template <class Builder>
    SceneObject& BuildChild(std::string name, Builder&& build);

    /// Runs the disable and destroy hooks of the whole subtree, takes it from its parent and nulls every `Ref` into
    /// it, all at once. The memory lasts until the end of the frame, so a method may destroy its own object.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Null above a scene's root object, and after `Destroy`.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    enum class Keep { LocalPose, WorldPose };
    /// Makes this the last child of `newParent`, unless it is its child already.
    void SetParent(SceneObject& newParent, Keep keep = Keep::LocalPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first descendant of that name, depth first.
    SceneObject* Find(std::string_view descendant, bool includeInactive = true) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    // `T` may be a component class or any interface that components implement.
    template <class T>
    T* GetComponent() const;
    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    /// Looks at this object, then at its descendants depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Calls `visit` on this object and its descendants, parents first. `visit` must not change the hierarchy.
    template <class Visitor>
    void Walk(Visitor&& visit, bool includeInactive = false) const;

    /// How many objects exist and have not been destroyed.
    static int LiveCount();

private:
    friend class Component;
    friend class Scenes;

    explicit SceneObject(std::string name);

    Component& Adopt(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void SetUnderConstruction(bool value);

    void RefreshActivity();
    void MarkActivity();
    void SyncComponents();
    void Retire();
    void ExpireTree();
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();
    void MarkChildrenMoved() override;

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Counts removals and reorderings in both lists, so that a walk which calls hooks knows to start over.
    unsigned shuffles = 0;
    int layer = 0;
    bool activeSelf = true, activeInHierarchy = false;
    bool underConstruction = false, syncDue = false, dying = false, retired = false;
};

template <class Builder>
SceneObject& SceneObject::BuildChild(std::string childName, Builder&& build) {
    SceneObject& child = AddChild(std::move(childName));
    child.SetUnderConstruction(true);
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child.SetUnderConstruction(false);
    return child;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Walk(
        [&found](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        },
        includeInactive);
    return found;
}

template <class Visitor>
void SceneObject::Walk(Visitor&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : children) child->Walk(visit, includeInactive);
}
