#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/values/table.h"
#include "player/actions/relation.h"

namespace BookPlayer {
class Player;
class Project;
class Scene;
class Node;
}  // namespace BookPlayer

namespace BookPlayer::Actions {

/// One node of a page's event graph: a plain object that its scene builds from an action record and owns. Entry
/// points ("Start", "Stop", ...) are invoked on it through `InvokeMethod`; it fires its relations when it passes an
/// exit point. Relations fire synchronously, depth first, on the caller's stack.
class BaseAction : public Tracked {
public:
    /// How deep relations may fire inside one another, and how many may fire in one chain, before the chain is taken
    /// for a cycle in the book's data and cut off.
    static constexpr int MAX_RELATION_DEPTH = 200;
    static constexpr int MAX_RELATIONS_PER_CHAIN = 100'000;

    BaseAction() = default;
    virtual ~BaseAction() = default;

    /// Reads the common keys: "relations", "time", "objects", "object", "name". Malformed ones throw `DataError`.
    virtual void Initialize();
    /// Resolves the target nodes and the scene tag, then prepares the children. Once, after the whole book is built.
    virtual void Prepare();
    virtual void Awake();
    /// Starts the action when its "autostart" is set.
    virtual void AutoStart();
    /// Maps an entry-point word to an operation; other words are ignored.
    virtual void InvokeMethod(std::string_view name);
    /// Halts the action's own work without firing anything.
    virtual void StopPlaying() {}
    virtual void In() {}
    virtual void Out() {}
    /// Fires "Start".
    virtual void Start();
    /// `StopPlaying`, then fires "Stop".
    virtual void Stop();
    /// `StopPlaying`, fires "Complete", then tells the `onComplete` listeners.
    virtual void Complete();
    /// `StopPlaying`, then resets the children.
    virtual void ResetAction();
    /// Pauses or resumes every tween under the scene's tag.
    virtual void Pause();
    virtual void Unpause();
    /// The action's per-frame work, while its scene is active.
    virtual void Update() {}

    /// Invokes the entry point of every relation whose exit point is `exitPoint`, in record order; for "Complete" it
    /// then tells the `onComplete` listeners.
    void InvokeRelations(std::string_view exitPoint);
    bool HasRelation(std::string_view exitPoint) const;
    /// Invokes the target of one relation that its owner picks itself, as a sequence or a random choice picks a
    /// branch whose exit point no action fires. It counts in the chain as a fired relation does, so that a branch
    /// that leads back to its owner is cut off alike.
    void InvokeBranch(const Relation& branch);

    int id = 0;
    Ref<Player> player;
    Ref<Project> project;
    Ref<Scene> scene;
    Table data;
    Ref<BaseAction> parent;
    /// Built from the record's "actions", without empty entries; none without such a list.
    std::optional<std::vector<Ref<BaseAction>>> actions;
    std::optional<std::vector<Relation>> relations;
    float time = 0;
    Ref<Node> targetNode;
    std::vector<Ref<Node>> targetNodes;
    bool autoStart = false;
    std::string name;
    /// Told the action's id each time it fires its "Complete" relations, after them.
    Event<int> onComplete;
    int targetObjectId = -1;
    std::optional<std::vector<int>> targetObjectIds;
    /// "scene-", the scene's id and "-actions": the tag of the tweens that pause, resume and stop with the scene.
    std::string tweenSceneTag;

protected:
    /// Calls `operation` on every child.
    template <class Operation>
    void ForEachChild(Operation operation) {
        if (!actions) return;
        for (const Ref<BaseAction>& child : *actions) {
            if (child) operation(*child);
        }
    }
};

}  // namespace BookPlayer::Actions
