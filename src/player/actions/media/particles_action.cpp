/*
 * Passes start, stop and pause on to the target node's particles component, looked up anew for
 * each call, so that a missing target or effect leaves just the base behaviour.
 */
#include "player/actions/media/particles_action.h"

#include "player/actions/flow/component_actions.h"
#include "player/components/particles/particles_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

Components::ParticlesComponent* ParticlesAction::Particles() const {
    return targetNode ? targetNode->particlesComponent.Get() : nullptr;
}

void ParticlesAction::Awake() {
    BaseAction::Awake();
    // A component's children start only when the component does, so they are not with the page from its start.
    const bool withThePage = autoStart && !dynamic_cast<const ComponentAction*>(parent.Get());
    if (Components::ParticlesComponent* particles = Particles(); particles && withThePage) particles->PrewarmIfNeeded();
}

void ParticlesAction::InvokeMethod(std::string_view name) {
    // The name "Pause" stops the emission, unlike the method Pause, which holds the effect until
    // Unpause. The name still reaches the base afterwards.
    if (name == "Pause") {
        if (Components::ParticlesComponent* particles = Particles()) particles->Stop();
    }
    BaseAction::InvokeMethod(name);
}

void ParticlesAction::Start() {
    if (Components::ParticlesComponent* particles = Particles()) {
        // Runs before "Start" fires, so that a relation which stops this action finds the effect
        // already playing.
        particles->Play(time, Bind(this, [this] { Complete(); }));
    }
    BaseAction::Start();
}

void ParticlesAction::StopPlaying() {
    if (Components::ParticlesComponent* particles = Particles()) particles->Stop();
}

void ParticlesAction::Pause() {
    BaseAction::Pause();
    if (Components::ParticlesComponent* particles = Particles()) particles->Pause();
}

void ParticlesAction::Unpause() {
    BaseAction::Unpause();
    if (Components::ParticlesComponent* particles = Particles()) particles->UnPause();
}

}  // namespace BookPlayer::Actions
