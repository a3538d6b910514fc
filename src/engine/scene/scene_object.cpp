/*
 * Keeps the tree of scene objects: making, moving, ordering and searching them. A parent owns its
 * children, and Attach and Detach hand that ownership over while keeping the parent pointer and
 * the transform's space in step. Structure and activity change before the parent and children
 * hooks run, so these meet a finished tree.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Newest first, so that a destructor can still use what was there when its component was made.
    while (!children.empty()) children.pop_back();
    while (!components.empty()) components.pop_back();
}

SceneObject& SceneObject::Create(std::string name) {
    return Service<Scenes>().Active().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string childName) {
    auto* child = new SceneObject(std::move(childName));
    child->layer = layer;
    Attach(std::unique_ptr<SceneObject>(child));
    child->RefreshActivity();
    // A hook of an object being destroyed may still add children. Such a child goes at once,
    // though the returned reference holds until the end of the frame.
    if (!Alive()) child->Destroy();
    Notify(&Component::OnChildrenChanged);
    return *child;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    if (retired || dying || parent == &newParent) return;
    // Also catches an object given itself as parent, since IsWithin counts the object itself.
    if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be its own ancestor", name));
    if (!newParent.Alive()) return Destroy();
    SceneObject& oldParent = *parent;
    // Read before Detach, which clears the space that the pose is relative to.
    const Pose world = WorldPose();
    newParent.Attach(Detach());
    if (keep == Keep::WorldPose) SetWorldPose(world);
    // An object that turns inactive under its new parent is disabled here and then gets no
    // OnParentChanged.
    RefreshActivity();
    NotifyParentChanged();
    oldParent.Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

SceneObject* SceneObject::Find(std::string_view descendant, bool includeInactive) const {
    for (const auto& child : children) {
        // Skips the whole subtree, not just this child.
        if (!includeInactive && !child->activeInHierarchy) continue;
        if (child->name == descendant) return child.get();
        if (SceneObject* found = child->Find(descendant, includeInactive)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts the objects in between by one place. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++parent->shuffles;
    parent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::LiveCount() {
    int count = 0;
    // The walk starts at the world object, which is counted too.
    Service<Scenes>().World().Walk([&count](const SceneObject&) { ++count; }, true);
    return count;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->SetSpace(this);
    // Appending moves no sibling, so `shuffles` stays as it is and a walk by index still reaches
    // the new child.
    children.push_back(std::move(child));
}

// Needs a parent. The caller must keep the result, or the object is deleted with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    ++parent->shuffles;
    parent = nullptr;
    SetSpace(nullptr);
    return self;
}

void SceneObject::MarkChildrenMoved() {
    for (const auto& child : children) child->MarkMoved();
}
