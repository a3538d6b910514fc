#include "player/components/component_factory.h"

#include <unordered_map>

#include "player/components/anchor_component.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/components/mesh_component.h"
#include "player/tree/base_behaviour.h"

namespace BookPlayer::Components {
namespace {

using Maker = BaseComponent& (*)(BaseBehaviour&);

/// Adds a `Kind` and points each of the element's `quickReferences` at it.
template <class Kind, auto... quickReferences>
BaseComponent& Make(BaseBehaviour& element) {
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
};

}  // namespace

BaseComponent* AddComponent(BaseBehaviour& element, std::string_view kind) {
    const auto found = KINDS.find(kind);
    return found == KINDS.end() ? nullptr : &found->second(element);
}

}  // namespace BookPlayer::Components
