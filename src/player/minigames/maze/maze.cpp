/*
 * Runs a maze game over entities that live in the popup's scene. Create gathers the entities first
 * and then gives them their maps and points from the map table. Each frame refreshes the walkers
 * the rules see, steers the first hero from the pointer and updates the entities. Collision checks
 * then report to the scene's actions, respawn the movers or win the game. The won flag stops
 * entity updates for the rest of the game, and the late update fits the picture to the maze's
 * rectangle.
 */
#include "player/minigames/maze/maze.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/values/array.h"
#include "foundation/values/data_error.h"
#include "player/actions/touch/maze_actions.h"
#include "player/components/camera_component.h"
#include "player/components/maze_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Popups::Maze {
namespace {

using Components::MazeComponent;

/// Runs `visit` on every action of kind `T` in the scene, in construction order.
template <class T, class Visit>
void ForEachAction(const Scene* scene, Visit visit) {
    if (!scene) return;
    for (const auto& action : scene->allSceneActions) {
        if (auto* kind = dynamic_cast<T*>(action.get())) visit(*kind);
    }
}

/// The entity whose node the page's actions name: a copy stands for the entity it was made from.
const MazeComponent& Named(const MazeComponent& entity) {
    return entity.cloneOf ? *entity.cloneOf : entity;
}

const ::Camera* PopupCamera(const Scene* scene) {
    const Components::CameraComponent* camera = scene ? scene->sceneCamera.Get() : nullptr;
    // Null when the scene, its camera component or the render camera is gone; both callers then do
    // nothing that frame.
    return camera ? camera->renderCamera.Get() : nullptr;
}

}  // namespace

void Maze::Create(Scene& popupScene, const TexturePtr& picture, int gridColumns, int gridRows, const Table& map,
                  bool joystickControl, Callback<> complete) {
    won = false;
    scene = popupScene;
    columns = gridColumns;
    rows = gridRows;
    onComplete = std::move(complete);
    if (image) {
        image->SetTexture(picture);
        image->Object().SetActive(picture != nullptr);
    }
    heroComponent = nullptr;
    rules.Create(columns, rows);
    // Entities come before the map, because ReadMap hands out cells through the hero and trail
    // lists filled here.
    CollectEntities(joystickControl);
    ReadMap(map);
}

void Maze::CollectEntities(bool joystickControl) {
    entities.clear();
    heroes.clear();
    trails.clear();
    for (BaseBehaviour* element : scene->ChildrenEnumerator()) {
        MazeComponent* entity = element->mazeComponent.Get();
        if (!entity) continue;
        entity->maze = this;
        entity->joystickControl = joystickControl;
        // An entity can carry data from an earlier game. Clearing it means that one the new map
        // does not name is left without a map or points.
        entity->map = nullptr;
        entity->spawnPoints.clear();
        entity->winPoints.clear();
        entities.emplace_back(entity);
        if (entity->type == MazeComponent::Type::Hero) heroes.emplace_back(entity);
        if (entity->type == MazeComponent::Type::Trail) trails.emplace_back(entity);
    }
    // Only the first hero follows the pointer. Further heroes still get the way, the spawn and win
    // points, and respawns.
    if (!heroes.empty()) heroComponent = heroes.front();
}

void Maze::ReadMap(const Table& map) {
    if (!map) throw DataError("the maze has no \"map\"");
    const Project* project = scene->project.Get();
    for (const Table::Entry& entry : map) {
        // Entries that are not integer arrays are skipped without an error.
        if (!entry.value.Is<IntArray>()) continue;
        const IntArray indices = entry.value.As<IntArray>();
        const MazeRules::Cells cells = rules.ReadCells({indices.begin(), indices.end()});
        const std::string_view key = entry.key.Text();
        if (key == "way") {
            for (const auto& mover : heroes) mover->map = cells.map;
            for (const auto& mover : trails) mover->map = cells.map;
        } else if (key == "in") {
            for (const auto& hero : heroes) hero->spawnPoints = cells.points;
        } else if (key == "out") {
            for (const auto& hero : heroes) hero->winPoints = cells.points;
        } else if (entry.key.Is<int>()) {
            const Node* node = project ? project->FindNode(entry.key.As<int>()) : nullptr;
            MazeComponent* entity = node ? node->mazeComponent.Get() : nullptr;
            // Heroes take their cells only from "way", "in" and "out", so an entry under a hero's
            // own number is ignored.
            if (!entity || entity->type == MazeComponent::Type::Hero) continue;
            entity->maze = this;
            // A trail walks the way the heroes walk. Its own entry adds only spawn points, so the
            // result is the same whichever of the two entries comes first.
            if (entity->type != MazeComponent::Type::Trail) entity->map = cells.map;
            entity->spawnPoints = cells.points;
        }
    }
}

void Maze::AddEntity(MazeComponent& entity) {
    // Joins the entity to updates and collision checks only. It gets no map or points here, and a
    // hero or trail added this way is not among those Respawn moves.
    entities.emplace_back(&entity);
}

void Maze::Win() {
    // Set before the actions run, so the update loop stops even if an action changes the scene.
    won = true;
    bool completed = false;
    ForEachAction<Actions::MazeOnCompleteAction>(scene.Get(), [&completed](Actions::MazeOnCompleteAction& action) {
        completed = true;
        action.Complete();
    });
    // The popup's own completion is the fallback: it runs only when the scene has no action for
    // the maze's end.
    if (!completed && onComplete) onComplete();
}

void Maze::OnDisable() {
    heroComponent = nullptr;
    entities.clear();
    heroes.clear();
    trails.clear();
    rules.walkers.clear();
}

void Maze::OnUpdate() {
    RefreshWalkers();
    if (heroComponent) PointerStep();
    const float deltaTime = Time::Delta();
    // Works on a copy, since an update may add entities or clear the list. One added during this
    // loop gets its first update in the next frame.
    for (const Ref<MazeComponent>& entity : std::vector(entities)) {
        if (won) break;
        if (entity && entity->ActiveAndEnabled()) entity->Update(deltaTime);
    }
}

void Maze::RefreshWalkers() {
    // Drops destroyed entities first, which lets the loop below use each one without a test.
    std::erase_if(entities, [](const Ref<MazeComponent>& entity) { return !entity; });
    rules.walkers.clear();
    for (const Ref<MazeComponent>& entity : entities) {
        if (entity->ActiveAndEnabled() && entity->HasMap()) rules.walkers.push_back(entity.Get());
    }
}

// Gives the object whose local space the maze is measured in: the hero's parent, else the parent
// of the first entity that has one, else the scene itself.
SceneObject* Maze::EntitySpace() const {
    if (heroComponent && heroComponent->Object().Parent()) return heroComponent->Object().Parent();
    for (const Ref<MazeComponent>& entity : entities) {
        if (entity && entity->Object().Parent()) return entity->Object().Parent();
    }
    return scene ? &scene->Object() : nullptr;
}

void Maze::PointerStep() {
    const Input& input = Service<Input>();
    MazeComponent& hero = *heroComponent;
    if (!input.Pointer().held && !input.Pointer().pressed) return hero.MoveHeroFingerUp();
    const ::Camera* camera = PopupCamera(scene.Get());
    const SceneObject* space = EntitySpace();
    if (!camera || !space) return;
    // The touch goes from screen to world, then into the entities' space, then to maze
    // coordinates, where the rules pick the cell the hero should head for.
    const Vec3 world = camera->ScreenToWorldPoint({input.PointerPosition(), 0});
    const Vec2 at = rules.WorldToMazePosition(space->InverseTransformPoint(world));
    const IntVec2 cell = rules.TouchedCell(hero, at);
    hero.MoveHeroTo(static_cast<float>(cell.x), static_cast<float>(cell.y), input.Pointer().pressed);
}

// The picture covers the maze's rectangle where the popup's camera shows it, so that it lies under the entities
// while the popup slides in and out.
void Maze::OnLateUpdate() {
    const ::Camera* camera = PopupCamera(scene.Get());
    const SceneObject* space = EntitySpace();
    if (!image || !camera || !space) return;
    // Takes a point of the maze through the popup camera to the screen and back into this board's
    // own space, as the two need not share a parent or scale.
    auto onBoard = [&](Vec3 local) {
        const Vec2 screen(camera->WorldToScreenPoint(space->TransformPoint(local)));
        return Ui::ScreenToLocal(Object(), screen, camera);
    };
    const auto low = onBoard({-MazeRules::WIDTH / 2, -MazeRules::HEIGHT / 2, 0});
    const auto high = onBoard({MazeRules::WIDTH / 2, MazeRules::HEIGHT / 2, 0});
    if (!low || !high) return;
    // Corners at (-200, -150) and (220, 150) give a middle of (10, 0) and a size of 420 x 300. The
    // absolute value keeps the size positive if a corner pair comes out swapped.
    Ui::RectOf(image->Object()).Place({0.5f, 0.5f}, (*low + *high) / 2.0f, glm::abs(*high - *low));
}

void Maze::CheckHeroCollisions(MazeComponent& hero) {
    auto& touching = hero.activeCollisions;
    // Goes backwards so that an erase shifts only entries already checked.
    for (std::size_t i = touching.size(); i-- > 0;) {
        const MazeComponent* entity = touching[i].Get();
        if (entity && MazeRules::Within(hero, entity->column, entity->row, MazeRules::TOUCH_REACH)) continue;
        // Kept aside because the erase removes the slot. The list is thus up to date when the Out
        // actions run, and a destroyed entity leaves it unreported.
        const Ref<MazeComponent> gone = touching[i];
        touching.erase(touching.begin() + static_cast<std::ptrdiff_t>(i));
        if (gone) ReportCollision(*gone, false);
    }
    for (const Ref<MazeComponent>& each : std::vector(entities)) {
        MazeComponent* entity = each.Get();
        if (!entity || entity == &hero || !entity->HasMap() || !entity->mazeCollisionEnabled) continue;
        // An entity already touched is skipped, so its In and solve actions run once on contact
        // and again only after the hero has left and come back.
        if (!entity->ActiveAndEnabled() || std::ranges::find(touching, each) != touching.end()) continue;
        const bool enemy = entity->type == MazeComponent::Type::Enemy;
        const float reach = enemy ? MazeRules::ENEMY_REACH : MazeRules::TOUCH_REACH;
        if (!MazeRules::Within(hero, entity->column, entity->row, reach)) continue;
        // An enemy ends the check at once: it is not recorded as touched, and the way out is not
        // tested, so a hero caught there respawns instead of winning.
        if (enemy) return Respawn();
        if (entity->type == MazeComponent::Type::Solve) ReportSolve(*entity);
        touching.push_back(each);
        ReportCollision(*entity, true);
    }
    for (const IntVec2 cell : hero.winPoints) {
        if (MazeRules::Within(hero, static_cast<float>(cell.x), static_cast<float>(cell.y), MazeRules::TOUCH_REACH)) {
            return Win();
        }
    }
}

void Maze::CheckTrailCollisions(MazeComponent& trail) {
    // No copy is needed here, as the first hit leaves the loop.
    for (const Ref<MazeComponent>& entity : entities) {
        if (!entity || entity->type != MazeComponent::Type::Enemy || !entity->HasMap()) continue;
        if (!entity->mazeCollisionEnabled || !entity->ActiveAndEnabled()) continue;
        if (MazeRules::Within(trail, entity->column, entity->row, MazeRules::ENEMY_REACH)) return Respawn();
    }
}

void Maze::Respawn() {
    // The braces copy both lists, so a Spawn that changes the members does not disturb the loop.
    for (const auto& group : {heroes, trails}) {
        for (const Ref<MazeComponent>& mover : group) {
            if (mover) mover->Spawn();
        }
    }
}

void Maze::ReportCollision(const MazeComponent& entity, bool in) const {
    const Node* node = Named(entity).node.Get();
    ForEachAction<Actions::MazeOnCollisionAction>(scene.Get(), [&](Actions::MazeOnCollisionAction& action) {
        // An entity without a node reports nothing. A copy is matched by its original's node, so
        // touching it runs the original's actions.
        if (!action.isActive || !node || action.targetNode.Get() != node) return;
        in ? action.In() : action.Out();
    });
}

void Maze::ReportSolve(const MazeComponent& entity) const {
    const MazeComponent& named = Named(entity);
    ForEachAction<Actions::MazeOnSolveAction>(scene.Get(), [&](Actions::MazeOnSolveAction& action) {
        const Node* target = action.targetNode.Get();
        // The action may name the entity itself or the one it was copied from; either match
        // counts.
        if (target && (target->mazeComponent.Get() == &entity || target->mazeComponent.Get() == &named)) action.In();
    });
}

}  // namespace BookPlayer::Popups::Maze
