/*
 * Drives one entity of a maze game, from its record to its movement on screen. Enabling the object
 * spawns it at its cells, `Update` then hands it to the maze's rules and collision checks, and
 * disabling it ends its tweens and removes it if it is a copy. Entities that stand still fill
 * their further spawn cells with copies made by `MakeClone`. Picking up and letting go of the hero
 * also animates its scale, with `defaultScale` as the size to return to and zero meaning that none
 * has been taken yet.
 */
#include "player/components/maze_component.h"

#include <unordered_map>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "player/minigames/maze/maze.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer::Components {
namespace {

using Popups::Maze::EntityType;

const std::unordered_map<std::string_view, EntityType> TYPES = {
    {"collision", EntityType::Collision}, {"solve", EntityType::Solve}, {"hero", EntityType::Hero},
    {"enemy", EntityType::Enemy},         {"trail", EntityType::Trail},
};

bool Moves(EntityType type) {
    return type == EntityType::Hero || type == EntityType::Enemy || type == EntityType::Trail;
}

}  // namespace

void MazeComponent::Initialize() {
    const auto found = TYPES.find(data.Get("type", ""));
    // A missing or unknown "type" becomes `None`, which `Update` passes over.
    type = found == TYPES.end() ? EntityType::None : found->second;
    trigger = data.Get("is_trigger", false);
}

// `defaultScale` is cleared before the closing `MoveHeroTo`, so the release there finds no known
// scale and starts no restoring tween. The speeds set here stand until `OnEnable` finds a maze and
// asks its rules.
void MazeComponent::Reset() {
    moveDirection = Direction::None;
    mazeCollisionEnabled = true;
    defaultScale = Vec3(0);
    if (HasMap()) Object().SetActive(true);
    speed = type == EntityType::Enemy ? 3 : 6;
    MoveHeroTo(-1, -1, false);
}

void MazeComponent::OnEnable() {
    moveDirection = Direction::None;
    if (maze) speed = maze->rules.Speed(type);
    Spawn();
}

// The tween is stopped first, so it cannot go on scaling a hidden object. It may have been
// halfway, which is why an original then gets its authored scale back directly; a zero
// `defaultScale` means it was never picked up and there is nothing to restore.
void MazeComponent::OnDisable() {
    Tween::Stop(&Object());
    activeCollisions.clear();
    // A copy lives only while its game shows.
    if (cloneOf) return Object().Destroy();
    if (defaultScale != Vec3(0)) Object().SetLocalScale(defaultScale);
}

// The cell is stored even without a maze, but the object moves only when there is one to convert
// cells into positions.
void MazeComponent::SetPosition(float newColumn, float newRow) {
    Walker::SetPosition(newColumn, newRow);
    if (maze) Object().SetLocalPosition(maze->MazeToWorldPosition(newColumn, newRow));
}

void MazeComponent::Spawn() {
    if (!HasMap() || spawnPoints.empty()) return;
    Object().SetActive(true);
    if (Moves(type)) {
        const IntVec2 cell =
            spawnPoints[static_cast<std::size_t>(Random::Int(0, static_cast<int>(spawnPoints.size())))];
        SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
        // Touch state from before is let go after the placing, so that steering begins afresh from
        // the new cell.
        MoveHeroTo(-1, -1, false);
        MoveHeroFingerUp();
        return;
    }
    SetPosition(static_cast<float>(spawnPoints[0].x), static_cast<float>(spawnPoints[0].y));
    // With three spawn cells the original stands at cell 0 and two copies take cells 1 and 2.
    for (std::size_t i = 1; i < spawnPoints.size(); ++i) MakeClone(spawnPoints[i]);
}

// A copy is the node built again from its record beside the original. It keeps the book's references pointing at
// the original, so that the page's actions still name the entity they were written for.
void MazeComponent::MakeClone(IntVec2 cell) {
    SceneObject* parentObject = Object().Parent();
    if (!node || !parentObject || !maze) return;
    const Node& source = *node;
    Project* project = source.project.Get();
    // A snapshot by value, because initializing the copy can change the project's own references;
    // it is put back straight after `copy.Initialize()`.
    const auto references = project ? project->references : decltype(Project::references)();
    SceneObject& object = parentObject->AddChild(Object().Name());
    // The copy stays inactive while it is built. `maze`, `map` and `cloneOf` must be in place
    // before it is activated, since `OnEnable` reads `maze` and `OnDisable` relies on `cloneOf`.
    object.SetActive(false);
    Node& copy = object.AddComponent<Node>();
    copy.depth = source.depth;
    copy.id = source.id;
    copy.parent = source.parent;
    copy.player = source.player;
    copy.project = source.project;
    copy.scene = source.scene;
    copy.data = source.data;
    copy.Initialize();
    if (project) project->references = references;
    copy.Reset();

    MazeComponent* clone = copy.mazeComponent.Get();
    if (!clone) return object.Destroy();
    clone->maze = maze;
    clone->map = map;
    clone->cloneOf = this;
    clone->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
    maze->AddEntity(*clone);
    object.SetActive(true);
    copy.UpdateVisibility();
}

void MazeComponent::MoveHeroTo(float targetColumn, float targetRow, bool mouseDown) {
    using Rules = Popups::Maze::MazeRules;
    // Once a scale is known it is not read again: a second pick-up during a tween would otherwise
    // take the enlarged size for the authored one. A hero of scale 1 grows to 1.5, settles at 1.25
    // while held and returns to 1 on release.
    const bool known = defaultScale != Vec3(0);
    const Rules::Aim aim =
        maze ? maze->rules.MoveHeroTo(*this, targetColumn, targetRow, mouseDown) : Rules::ReleaseHero(*this);
    if (aim == Rules::Aim::Released && known) ScaleTo(defaultScale, RESTORE_TIME);
    if (aim != Rules::Aim::PressedNear) return;
    if (!known) defaultScale = Object().LocalScale();
    ScaleTo(defaultScale * PICKED_UP_SCALE, GROW_TIME,
            Bind(this, [this] { ScaleTo(defaultScale * HELD_SCALE, SETTLE_TIME); }));
}

void MazeComponent::MoveHeroFingerUp() {
    if (Popups::Maze::MazeRules::MoveHeroFingerUp(*this) && defaultScale != Vec3(0)) {
        ScaleTo(defaultScale, SETTLE_TIME);
    }
}

void MazeComponent::Update(float deltaTime) {
    // Nothing moves any more once the maze is won.
    if (!maze || maze->won || !HasMap()) return;
    switch (type) {
        case EntityType::Hero:
            maze->rules.MoveHero(*this, deltaTime);
            // Collisions are checked after the move, so they are tested against this frame's
            // position.
            maze->CheckHeroCollisions(*this);
            break;
        case EntityType::Enemy: maze->rules.MoveEnemy(*this, deltaTime); break;
        case EntityType::Trail:
            if (maze->heroComponent) maze->rules.MoveTrail(*this, *maze->heroComponent, deltaTime);
            maze->CheckTrailCollisions(*this);
            break;
        default: break;
    }
}

void MazeComponent::ScaleTo(Vec3 scale, float time, Callback<> then) {
    Tween::Scale(&Object(), time).To(scale).OnComplete(std::move(then)).Start();
}

}  // namespace BookPlayer::Components
