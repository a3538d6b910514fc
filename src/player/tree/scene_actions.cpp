/*
 * Builds the tree of actions from nested "actions" lists. `ParseActions` and `MakeAction` call
 * each other, one level deeper each time, and every action made goes into `allSceneActions`, which
 * owns it, while parents and the scene hold references.
 */
#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"
#include "player/actions/action_kinds.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer {

std::optional<std::vector<Actions::BaseAction*>> Scene::ParseActions(const Table& table, Actions::BaseAction* parent,
                                                                     int depth) {
    const Value& list = table["actions"];
    if (!list.Is<List>()) return std::nullopt;
    // The scene's own list has depth 0, so lists at depths 0 to 63 are read and one at 64 throws.
    // A record without a list has already returned.
    if (depth >= MAX_ACTION_DEPTH) {
        throw DataError(fmt::format("actions nest deeper than {} in {}", MAX_ACTION_DEPTH, Path()));
    }
    std::vector<Actions::BaseAction*> made;
    for (const Value& entry : list.As<List>()) {
        made.push_back(entry.Is<Table>() ? MakeAction(entry.As<Table>(), parent, depth) : nullptr);
    }
    return made;
}

Actions::BaseAction* Scene::MakeAction(const Table& record, Actions::BaseAction* parent, int depth) {
    std::unique_ptr<Actions::BaseAction> made = Actions::MakeAction(record["type"].Text());
    if (!made) {
        Log::Info("Action not found: {}", Json::Encode(record));
        return nullptr;
    }
    Actions::BaseAction& action = *made;
    action.id = record.GetInt("id");
    action.autoStart = record.Get<bool>("autostart");
    action.player = player;
    action.parent = parent;
    action.project = project;
    action.scene = this;
    action.data = record;
    action.Initialize();
    if (project) project->Register(action.id, action);
    // Stored before its children are parsed, which puts parents first. Moving the pointer leaves
    // the object in place, so `action` stays valid.
    allSceneActions.push_back(std::move(made));
    if (auto children = ParseActions(record, &action, depth + 1)) {
        action.actions.emplace();
        for (Actions::BaseAction* child : *children) {
            if (child) action.actions->emplace_back(child);
        }
    }
    return &action;
}

}  // namespace BookPlayer
