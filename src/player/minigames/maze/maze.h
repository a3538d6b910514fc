#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "foundation/values/table.h"
#include "player/minigames/maze/maze_rules.h"

namespace Ui {
class RawImage;
}

namespace BookPlayer {
class Player;
class Scene;
namespace Components {
class MazeComponent;
}
}  // namespace BookPlayer

namespace BookPlayer::Popups::Maze {

/// The maze game's board on the popup canvas: the maze picture, laid under the entities (nodes of the popup scene)
/// wherever the popup's camera shows them, so that it fills the popup window and slides with it. It hands the entities
/// their cells, turns the child's touches into the hero's target, moves everything a frame at a time and declares
/// the win to the page's maze actions.
class Maze final : public Component {
public:
    using MazeComponent = Components::MazeComponent;

    static constexpr float SCALE = MazeRules::SCALE;

    /// A new game over the scene's entities; "map" is required and a cell outside the grid throws `DataError`.
    void Create(Scene& popupScene, const TexturePtr& picture, int gridColumns, int gridRows, const Table& map,
                bool joystickControl, Callback<> complete);
    /// The hero reached a way out: every entity stops, and the page hears of it.
    void Win();

    Vec3 MazeToWorldPosition(float column, float row) const { return rules.MazeToWorldPosition(column, row); }
    Vec2 WorldToMazePosition(Vec3 position) const { return rules.WorldToMazePosition(position); }

    /// The hero's and the trails' collision checks, after their movement.
    void CheckHeroCollisions(MazeComponent& hero);
    void CheckTrailCollisions(MazeComponent& trail);
    /// Sends every hero and trail back to a spawn cell.
    void Respawn();
    /// A copy of an obstacle or a goal joins the game.
    void AddEntity(MazeComponent& entity);

    Ref<Player> player;
    /// The maze picture; hidden without one.
    Ref<Ui::RawImage> image;
    Ref<Scene> scene;
    int columns = 0, rows = 0;
    /// Every entity, copies included, in board order.
    std::vector<Ref<MazeComponent>> entities;
    bool won = false;
    Ref<MazeComponent> heroComponent;
    Callback<> onComplete;
    MazeRules rules;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void CollectEntities(bool joystickControl);
    void ReadMap(const Table& map);
    void PointerStep();
    /// The object whose space the entities' positions are in.
    SceneObject* EntitySpace() const;
    void RefreshWalkers();
    /// Tells the page's collision actions on the entity's node that the hero began or ended touching it.
    void ReportCollision(const MazeComponent& entity, bool in) const;
    void ReportSolve(const MazeComponent& entity) const;

    std::vector<Ref<MazeComponent>> heroes, trails;
};

}  // namespace BookPlayer::Popups::Maze
