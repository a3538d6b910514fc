// Activation and destruction: everything in a scene object that runs the hooks of its components.

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace {

/// Visits every item although the visits may add, remove and reorder items. After a removal or a reordering the walk
/// starts over, so a second visit must do nothing.
template <class Item, class Visitor>
void VisitAll(const std::vector<std::unique_ptr<Item>>& items, const unsigned& shuffles, Visitor visit) {
    for (size_t i = 0; i < items.size();) {
        const unsigned before = shuffles;
        visit(*items[i]);
        i = shuffles == before ? i + 1 : 0;
    }
}

}  // namespace

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    retired ? added.Destroy() : added.Sync();
    return added;
}

void SceneObject::Remove(Component& component) {
    const auto place =
        std::find_if(components.begin(), components.end(), [&](auto& each) { return each.get() == &component; });
    Service<Scheduler>().Bury(std::move(*place));
    components.erase(place);
    ++shuffles;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::SetUnderConstruction(bool value) {
    underConstruction = value;
    RefreshActivity();
}

// The whole subtree is marked before any hook runs, so that a parent's hook finds its children active.
void SceneObject::RefreshActivity() {
    MarkActivity();
    SyncComponents();
}

void SceneObject::MarkActivity() {
    const bool active = activeSelf && !underConstruction && !dying && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    syncDue = true;
    for (const auto& child : children) child->MarkActivity();
}

void SceneObject::SyncComponents() {
    if (!std::exchange(syncDue, false)) return;
    VisitAll(components, shuffles, [](Component& component) { component.Sync(); });
    VisitAll(children, shuffles, [](SceneObject& child) { child.SyncComponents(); });
}

void SceneObject::Destroy() {
    if (std::exchange(dying, true)) return;
    RefreshActivity();
    Retire();
    ExpireTree();
    if (SceneObject* oldParent = parent) {
        Service<Scheduler>().Bury(Detach());
        oldParent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::Retire() {
    if (std::exchange(retired, true)) return;
    VisitAll(components, shuffles, [](Component& component) { component.Retire(); });
    VisitAll(children, shuffles, [](SceneObject& child) { child.Retire(); });
}

void SceneObject::ExpireTree() {
    Expire();
    dying = retired = true;
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

void SceneObject::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.running) Guarded([&] { (component.*hook)(); });
    }
}

void SceneObject::NotifyParentChanged() {
    if (!activeInHierarchy) return;
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < children.size(); ++i) children[i]->NotifyParentChanged();
}
