/*
 * Four small actions that pass control on: one sets which scenes are enabled, one completes as it
 * starts, and a sender finds its dispatcher by id through the project and has it relay.
 */
#include "player/actions/flow/relay_actions.h"

#include "player/tree/project.h"
#include "player/tree/scene.h"

namespace BookPlayer::Actions {

void ScenarioAction::Start() {
    if (project && targetObjectIds && !targetObjectIds->empty()) {
        for (const Ref<Scene>& each : project->scenes) {
            // Rated scenes keep the flag they have, unless the list below names them.
            const bool rated =
                each && (each->filter == Scene::Filter::RateBefore || each->filter == Scene::Filter::RateAfter);
            if (each && !rated) each->isEnabled = false;
        }
        for (int sceneId : *targetObjectIds) {
            if (auto* listed = dynamic_cast<Scene*>(project->FindElement(sceneId))) listed->isEnabled = true;
        }
        // Comes after both loops, so that the pages are worked out from the final flags.
        project->UpdatePages();
    }
    BaseAction::Start();
}

void TunnelAction::Start() {
    BaseAction::Start();
    Complete();
}

void SenderAction::In() {
    InvokeRelations("Start");
    if (!project) return;
    auto* dispatcher = dynamic_cast<DispatcherAction*>(project->FindAction(data.GetInt("dispatcher", -1)));
    // A dispatcher that doesn't start by itself gets no signal from here, even while active.
    if (dispatcher && dispatcher->autoStart) dispatcher->Dispatch();
}

void DispatcherAction::Awake() {
    BaseAction::Awake();
    if (autoStart) active = true;
}

void DispatcherAction::Start() {
    BaseAction::Start();
    active = true;
}

void DispatcherAction::StopPlaying() {
    active = false;
}

void DispatcherAction::Dispatch() {
    if (active) InvokeRelations("Out");
}

}  // namespace BookPlayer::Actions
