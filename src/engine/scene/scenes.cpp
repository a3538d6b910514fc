/*
 * Loads named scenes by running their registered builders on new root objects under one world
 * object. Load acts at once, while LoadAsync queues a request that LoadPending later passes to
 * Load in order.
 */
#include "engine/scene/scenes.h"

Scenes::Scenes() {
    // The world has no parent and starts out inactive; until this call nothing below it could be
    // active.
    world.SetActive(true);
    Service<FrameEvents>().onDeliver.Add(Bind(this, &Scenes::LoadPending));
}

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool Scenes::Load(const std::string& name, Mode mode) {
    const auto found = builders.find(name);
    if (found == builders.end()) {
        Log::Error("Scene not found: {}", name);
        return false;
    }
    if (mode == Mode::Single) {
        for (SceneObject* root : Loaded()) {
            // Destroying one root runs hooks that may destroy another, whose Ref is then null.
            if (root) root->Destroy();
        }
    }
    world.BuildChild(found->first, [&](SceneObject& root) {
        // Set before the builder runs, so that SceneObject::Create inside it adds to the new
        // scene.
        if (mode == Mode::Single) active = root;
        found->second(root);
    });
    return true;
}

Scenes::Loading Scenes::LoadAsync(std::string name, Mode mode) {
    pending.emplace_back(std::move(name), mode);
    return {Time::FrameCount() + 1};
}

void Scenes::LoadPending() {
    // The queue is emptied first, so a LoadAsync made during these loads waits for the next
    // delivery.
    for (const auto& [name, mode] : std::exchange(pending, {})) Load(name, mode);
}

void Scenes::Unload(std::string_view name) {
    for (SceneObject* root : Loaded()) {
        if (root && root->Name() == name) root->Destroy();
    }
}

void Scenes::UnloadAll() {
    pending.clear();
    while (world.ChildCount() > 0) world.Child(world.ChildCount() - 1).Destroy();
}

std::vector<Ref<SceneObject>> Scenes::Loaded() const {
    std::vector<Ref<SceneObject>> roots = world.Children();
    std::erase(roots, persistent.Get());
    return roots;
}

SceneObject& Scenes::Active() {
    // Also null after the active scene was destroyed, which then gives a fresh unnamed root.
    if (!active) active = world.AddChild();
    return *active;
}

SceneObject& Scenes::Persistent() {
    if (!persistent) persistent = world.AddChild("Persistent");
    return *persistent;
}
