/*
 * Holds the behaviour that actions share: reading the common keys, resolving targets, and passing
 * control from one action to the next. An exit point looks up its relations by word, finds each
 * target by id in the project and calls its `InvokeMethod`, which may fire further relations
 * before it returns. One file-wide record of the running chain bounds that recursion. `Initialize`
 * only stores ids, and `Prepare` turns them into nodes, so it has to come later, when the nodes
 * exist.
 */
#include "player/actions/base_action.h"

#include "foundation/values/data_error.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

/// The chain of relations firing on the stack right now. Book data may wire a cycle of immediate steps; the chain
/// is cut off, with one error line, before it exhausts the stack or holds up the frame.
struct Chain {
    int depth = 0;
    int fired = 0;
    bool cut = false;
};

// Shared by all actions and without a lock, so relations have to fire from one thread.
Chain chain;

/// Counts one level of firing for as long as it lives.
class Level {
public:
    Level() {
        // Only the outermost level starts a new chain. The reset happens on entry, not on exit, so
        // a cut stays in force while the whole stack unwinds.
        if (chain.depth++ == 0) chain = {1, 0, false};
    }
    ~Level() { --chain.depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
};

/// Whether one more relation may fire in this chain; logs the first refusal.
bool MayFire(const BaseAction& action) {
    if (chain.cut) return false;
    // A relation that restarts its own action fires at depths 1 to 200 and is refused at 201. The
    // depth is tested first, so a relation refused for depth is not counted as fired.
    if (chain.depth <= BaseAction::MAX_RELATION_DEPTH && ++chain.fired <= BaseAction::MAX_RELATIONS_PER_CHAIN)
        return true;
    chain.cut = true;
    Log::Error("Relations of action {} in {} fire without end; the chain is cut off", action.id,
               action.scene ? action.scene->Object().Name() : std::string("no scene"));
    return false;
}

}  // namespace

void BaseAction::Initialize() {
    const Value& list = data["relations"];
    if (list.Is<List>()) {
        relations.emplace();
        for (const Value& entry : list.As<List>()) {
            const Table relation = entry.As<Table>("relations");
            if (!relation) throw DataError(fmt::format("a relation of action {} is not a table", id));
            std::optional<std::string> out;
            if (!relation["out"].IsNull()) out = relation.Get<std::string_view>("out");
            relations->push_back({relation.GetInt("action"), std::string(relation.Get<std::string_view>("in")), out});
        }
    }
    // An absent key leaves `time` as it was, so a value set beforehand survives.
    if (data.Has("time")) time = data.GetFloat("time");
    const Value& objects = data["objects"];
    if (objects.Is<List>()) {
        targetObjectIds.emplace();
        for (const Value& object : objects.As<List>()) targetObjectIds->push_back(object.AsInt(0, "objects"));
    } else if (objects.Is<IntArray>()) {
        targetObjectIds.emplace(objects.As<IntArray>().begin(), objects.As<IntArray>().end());
    }
    const Value& object = data["object"];
    // Only a whole number names a target; -1 stands for none, and `Prepare` looks up ids from 0
    // upwards.
    targetObjectId = object.Is<int>() ? object.As<int>() : -1;
    name = data.Get("name", "");
}

void BaseAction::Prepare() {
    targetNode = targetObjectId >= 0 && project ? project->FindNode(targetObjectId) : nullptr;
    targetNodes.clear();
    if (targetObjectIds && project) {
        for (int target : *targetObjectIds) {
            // An id without a node is dropped, so `targetNodes` can be shorter than
            // `targetObjectIds` and their indexes need not match.
            if (Node* node = project->FindNode(target)) targetNodes.emplace_back(node);
        }
    }
    ForEachChild([](BaseAction& child) { child.Prepare(); });
    tweenSceneTag = fmt::format("scene-{}-actions", scene ? scene->id : 0);
}

void BaseAction::Awake() {
    ForEachChild([](BaseAction& child) { child.Awake(); });
}

void BaseAction::AutoStart() {
    if (autoStart) Start();
}

void BaseAction::InvokeMethod(std::string_view name) {
    if (name == "Start" || name == "On") return Start();
    if (name == "Stop" || name == "Off") return Stop();
    if (name == "In") return In();
}

void BaseAction::Start() {
    InvokeRelations("Start");
}

void BaseAction::Stop() {
    // Halting comes before firing; the other way round, a relation that restarts this action would
    // have its new run halted at once.
    StopPlaying();
    InvokeRelations("Stop");
}

void BaseAction::Complete() {
    StopPlaying();
    InvokeRelations("Complete");
}

void BaseAction::ResetAction() {
    StopPlaying();
    ForEachChild([](BaseAction& child) { child.ResetAction(); });
}

void BaseAction::Pause() {
    Tween::Pause({tweenSceneTag});
}

void BaseAction::Unpause() {
    Tween::Unpause({tweenSceneTag});
}

void BaseAction::InvokeRelations(std::string_view exitPoint) {
    // Opened even without relations, so that what the `onComplete` listeners fire counts as nested
    // in this chain.
    const Level level;
    if (relations && project) {
        // A copy, since an invoked action may not outlive its own relations being walked.
        const Ref<BaseAction> self = this;
        for (const Relation& relation : std::vector(*relations)) {
            if (relation.exitPoint != exitPoint) continue;
            BaseAction* target = project ? project->FindAction(relation.actionId) : nullptr;
            if (!target) continue;
            // Leaves the function altogether, so the listeners are not told either.
            if (!MayFire(*this)) return;
            target->InvokeMethod(relation.inPoint);
            // The reference is null once the target's work has destroyed this action; no member
            // may be touched after that.
            if (!self) return;
        }
    }
    if (exitPoint == "Complete" && !chain.cut) onComplete(id);
}

void BaseAction::InvokeBranch(const Relation& branch) {
    const Level level;
    BaseAction* target = project ? project->FindAction(branch.actionId) : nullptr;
    if (target && MayFire(*this)) target->InvokeMethod(branch.inPoint);
}

bool BaseAction::HasRelation(std::string_view exitPoint) const {
    if (!relations) return false;
    for (const Relation& relation : *relations) {
        if (relation.exitPoint == exitPoint) return true;
    }
    return false;
}

}  // namespace BookPlayer::Actions
