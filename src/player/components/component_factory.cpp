/*
 * Turns a kind key from book data into a component on a node's object. A constant table maps each
 * key to an instantiation of one template, so a lookup yields a plain function pointer that adds
 * the right class and points the element's quick references at it. `AddComponent` looks up and
 * calls; `ComponentKinds` lists the keys of that same table, so the two cannot disagree.
 */
#include "player/components/component_factory.h"

#include <unordered_map>

#include "player/components/anchor_component.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/components/maze_component.h"
#include "player/components/media/audio_component.h"
#include "player/components/media/video_component.h"
#include "player/components/mesh_component.h"
#include "player/components/motion/curve_path_component.h"
#include "player/components/motion/frame_animation_component.h"
#include "player/components/motion/scroll_button_component.h"
#include "player/components/motion/scroll_component.h"
#include "player/components/pages_panel/pages_panel_component.h"
#include "player/components/particles/particles_component.h"
#include "player/components/text/karaoke_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/base_behaviour.h"

namespace BookPlayer::Components {
namespace {

using Maker = BaseComponent& (*)(BaseBehaviour&);

/// Adds a `Kind` and points each of the element's `quickReferences` at it.
template <class Kind, auto... quickReferences>
BaseComponent& Make(BaseBehaviour& element) {
    // The references are set once this call has returned, so code that runs inside it does not yet
    // find the new component through them. "button" then sets two references to the same object,
    // while "anchor" has an empty pack, for which the fold does nothing.
    Kind& component = element.Object().AddComponent<Kind>();
    ((element.*quickReferences = &component), ...);
    return component;
}

using E = BaseBehaviour;

/// The kind keys of a node's "components" and what each makes. A new kind is one line here.
const std::unordered_map<std::string_view, Maker> KINDS = {
    {"mesh", Make<MeshComponent, &E::meshComponent>},
    {"glow_mesh", Make<GlowMeshComponent, &E::meshComponent>},
    {"tapzone", Make<TapZoneComponent, &E::tapZoneComponent, &E::meshComponent>},
    {"button", Make<ButtonComponent, &E::buttonComponent, &E::meshComponent>},
    {"camera", Make<CameraComponent, &E::cameraComponent>},
    {"anchor", Make<AnchorComponent>},
    {"ui_text", Make<UITextComponent, &E::meshComponent>},
    {"pages_panel", Make<PagesPanelComponent, &E::meshComponent>},
    {"frame_animation", Make<FrameAnimationComponent, &E::frameAnimationComponent, &E::meshComponent>},
    // A path's ribbon is no mesh of the node's: the node's opacity and visibility do not reach it.
    {"curvepath", Make<CurvePathComponent, &E::curvePathComponent>},
    {"audio", Make<AudioComponent, &E::audioComponent>},
    {"karaoke", Make<KaraokeComponent, &E::karaokeComponent>},
    {"video", Make<VideoComponent, &E::meshComponent>},
    {"particles", Make<ParticlesComponent, &E::particlesComponent, &E::meshComponent>},
    {"scroll", Make<ScrollComponent, &E::meshComponent>},
    {"scroll_button", Make<ScrollButtonComponent>},
    {"maze_component", Make<MazeComponent, &E::mazeComponent>},
};

}  // namespace

BaseComponent* AddComponent(BaseBehaviour& element, std::string_view kind) {
    const auto found = KINDS.find(kind);
    // A maker returns a reference, so a null result can only mean an unknown key.
    return found == KINDS.end() ? nullptr : &found->second(element);
}

std::vector<std::string_view> ComponentKinds() {
    std::vector<std::string_view> kinds;
    // The views refer to the string literals in the table, so they stay valid after this vector
    // and need no copies.
    kinds.reserve(KINDS.size());
    for (const auto& [kind, maker] : KINDS) kinds.push_back(kind);
    return kinds;
}

}  // namespace BookPlayer::Components
