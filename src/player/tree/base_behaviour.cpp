/*
 * Builds a book's element tree from nested tables and puts it back to its authored state on
 * demand. CreateChild makes an object and hands it to Adopt, which links it to its parent and
 * calls Initialize; that makes the components and then, through CreateChild again, the children.
 * An element's own components are therefore complete before any child exists. A DataError travels
 * up through every level, and each CreateChild on the way destroys its object.
 */
#include "player/tree/base_behaviour.h"

#include <cmath>

#include "foundation/scene/quaternion_extensions.h"
#include "foundation/values/data_error.h"
#include "player/components/base_component.h"
#include "player/components/component_factory.h"
#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/store_binding.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {
namespace {

bool IsFinite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace

// An empty name counts as a missing one, so both give the fallback.
std::string ElementName(const Table& table, std::string_view fallback) {
    const std::string name = table ? table.Get("name", "") : std::string();
    return name.empty() ? std::string(fallback) : name;
}

// The links and depth are set before Initialize, because the components and children built there
// rely on them. A child at depth 64 is still built; one at 65 throws, with the path of its parent.
void BaseBehaviour::Adopt(BaseBehaviour& child, const Table& table) {
    child.depth = depth + 1;
    if (child.depth > MAX_DEPTH) throw DataError(fmt::format("nodes nest deeper than {} at {}", MAX_DEPTH, Path()));
    child.id = table ? table.GetInt("id") : 0;
    child.parent = this;
    child.player = player;
    child.project = project;
    if (dynamic_cast<Scene*>(&child)) {
        child.scene = dynamic_cast<Scene*>(&child);
    } else {
        // Directly below a scene this element is the child's scene; further down the scene is
        // handed on from parent to child.
        child.scene = dynamic_cast<Scene*>(this) ? dynamic_cast<Scene*>(this) : scene.Get();
    }
    child.data = table;
    child.Initialize();
    // Each element registers after its subtree, so that a parent wins over a descendant with the same id.
    if (project) project->Register(child.id, child);
}

void BaseBehaviour::Initialize() {
    if (!data) return;
    CreateComponents();
    CreateChildren();
}

void BaseBehaviour::CreateComponents() {
    const Value& entries = data["components"];
    if (!entries.Is<Table>()) return;
    // Holds just the components made by this call, so that PostInitialize runs after all of them
    // have been initialized and can find its siblings ready.
    std::vector<Components::BaseComponent*> created;
    for (const Table::Entry& entry : entries.As<Table>()) {
        // A null, malformed or unknown entry costs only itself, whereas a DataError from
        // Initialize ends the building of this element.
        if (entry.value.IsNull()) continue;
        const std::string_view kind = entry.key.Text();
        if (!entry.value.Is<Table>()) {
            Log::Warning("Component data is not a table: {} at {}", kind, Path());
            continue;
        }
        Components::BaseComponent* component = Components::AddComponent(*this, kind);
        if (!component) {
            Log::Error("Unknown component: {}", kind);
            continue;
        }
        component->data = entry.value.As<Table>();
        component->node = dynamic_cast<Node*>(this);
        try {
            component->Initialize();
        } catch (const DataError& error) {
            // A book maker needs to know which record is wrong, not only how.
            throw DataError(fmt::format("{}, in the {} of {}", error.what(), kind, Path()));
        }
        // Reached only if Initialize did not throw, so `components` never lists a half-made one.
        created.push_back(component);
        components.emplace_back(component);
    }
    for (Components::BaseComponent* component : created) component->PostInitialize();
}

void BaseBehaviour::CreateChildren() {
    const Value& nodes = data["nodes"];
    if (!nodes.Is<List>()) return;
    for (const Value& entry : nodes.As<List>()) {
        // Skipped entries leave no gap: a table, a number and a table give two children, so an
        // index in `children` can differ from the one in "nodes".
        if (!entry.Is<Table>()) {
            Log::Warning("A node is not a table at {}", Path());
            continue;
        }
        children.emplace_back(&CreateChild<Node>(entry.As<Table>()));
    }
}

void BaseBehaviour::Reset() {
    // Keys missing from the data go back to position 0, scale 1 and rotation 0. Without data the
    // pose stays, but components and children are still reset.
    if (data) {
        Object().SetLocalPosition(data.Get<Vec3>("position", Vec3()));
        Object().SetLocalScale(data.Get<Vec3>("scale", Vec3(1)));
        SetLocalRotation(data.Get<Vec3>("rotation", Vec3()));
    }
    for (const auto& component : components) {
        if (component) component->Reset();
    }
    for (const auto& child : children) {
        if (child) child->Reset();
    }
    // Comes last, when the pose that the drawing order is updated from is back in place.
    if (meshComponent && player && player->renderOrderManager) {
        player->renderOrderManager->UpdatePosition(meshComponent.Get());
    }
}

// For a child A with a child B, followed by a sibling C, the result is A, B, C; the element itself
// is not in it.
std::vector<BaseBehaviour*> BaseBehaviour::ChildrenEnumerator() const {
    std::vector<BaseBehaviour*> found;
    for (const auto& child : children) {
        if (!child) continue;
        found.push_back(child);
        for (BaseBehaviour* below : child->ChildrenEnumerator()) found.push_back(below);
    }
    return found;
}

void BaseBehaviour::SetLocalRotation(Vec3 value) {
    // Stored before the check, so LocalRotation returns the given angles even when the transform
    // refuses them.
    localRotation = value;
    const Vec3 converted = QuaternionExtensions::ThreeJs2VexelEuler(value, QuaternionExtensions::RotSeq::xyz);
    if (IsFinite(converted)) return Object().SetLocalEuler(converted);
    // The transform keeps its previous rotation; the store hears which element of which page it was.
    if (PlayerStoreBinding* binding = PlayerStoreBinding::Instance()) {
        const auto name = [](const Component* element) { return element ? element->Object().Name() : std::string(); };
        binding->OnCatchError(fmt::format("{} / {} / {}", name(project), name(scene), Object().Name()), {});
    }
}

std::string BaseBehaviour::Path() const {
    std::string path = Object().Name();
    // Stops below the player, whose name is left out; with no player set, the walk ends at the
    // topmost parent.
    for (const BaseBehaviour* above = parent; above && above != player.Get(); above = above->parent) {
        path = above->Object().Name() + " / " + path;
    }
    return path;
}

}  // namespace BookPlayer
