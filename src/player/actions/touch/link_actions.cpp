/*
 * Gives meshes two reactions to a click: opening an address and repainting a shape. Both actions
 * put a click listener on the mesh when started and remember it in `eventAssigned`, which keeps
 * adding and removing in balance. A click goes through `TapEvent`, which finds the pressed node,
 * to `Tap`, which does the work and fires the relations. Painting also relies on `Awake` having
 * prepared the materials, because each repaint starts from the colour stored there.
 */
#include "player/actions/touch/link_actions.h"

#include "engine/render/packaged_art.h"
#include "engine/render/shader.h"
#include "engine/ui/events/pointer_event.h"
#include "player/actions/scene/choose_color_action.h"
#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/store_binding.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

Components::MeshComponent* MeshOf(const Ref<Node>& node) {
    return node ? node->meshComponent.Get() : nullptr;
}

/// The node that a tap pressed, when the pressed object is one.
Node* PressedNode(const Ui::PointerEvent& eventData) {
    SceneObject* pressed = eventData.pressHit.object.Get();
    return pressed ? pressed->GetComponent<Node>() : nullptr;
}

/// The address without the white space that authoring tools leave around it.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    // Text of white space alone gives an empty string. Past this point some other character
    // exists, so the search from the end must succeed: " ab " has its first at 1 and its last at
    // 2, which makes a length of 2.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

const PropertyId COLOR("_Color"), OLD_COLOR("_OldColor"), TRANSITION("_Transition"), ANIMATION_TEX("_AnimationTex");

}  // namespace

void OpenURL::Initialize() {
    BaseAction::Initialize();
    url = data.Get("url", "");
}

void OpenURL::Start() {
    // Drops the listener of an earlier start first, so that starting twice does not leave two
    // listeners for one tap.
    StopPlaying();
    Components::MeshComponent* mesh = MeshOf(targetNode);
    if (!mesh) return;
    mesh->AddEvent(Ui::TriggerType::PointerClick, Bind(this, &OpenURL::TapEvent));
    eventAssigned = true;
}

void OpenURL::StopPlaying() {
    if (!eventAssigned) return;
    if (Components::MeshComponent* mesh = MeshOf(targetNode)) {
        // The listener is named by the same binding that `Start` added; the two expressions must
        // stay alike for the removal to find it.
        mesh->RemoveEvent(Ui::TriggerType::PointerClick, Bind(this, &OpenURL::TapEvent));
    }
    // Cleared even when the mesh has gone, so that a later start can arm the node afresh.
    eventAssigned = false;
}

void OpenURL::TapEvent(const Ui::PointerEvent& eventData) {
    if (Node* node = PressedNode(eventData)) Tap(*node);
}

void OpenURL::Tap(Node&) {
    // Only the opening depends on an address and a store. The relations below fire in any case, so
    // the graph goes on without them.
    if (!url.empty() && player && player->playerStoreBinding) {
        player->playerStoreBinding->OpenURL(Trimmed(url));
    }
    InvokeRelations("Start");
    InvokeRelations("Complete");
}

void SetColorAction::Initialize() {
    BaseAction::Initialize();
    fillAll = data.Get<bool>("fillAll", false);
}

void SetColorAction::Awake() {
    BaseAction::Awake();
    // The spreading pattern, shared by every colouring action: the application loads it once, and it goes with the
    // graphics device that made it.
    const TexturePtr coloringTexture = PackagedTexture(TEXTURE);
    // Without the shader the materials keep their own, but still receive the colours and the
    // texture.
    const Shader* shader = Shader::Find(SHADER);
    for (const Ref<Node>& node : targetNodes) {
        Components::MeshComponent* mesh = MeshOf(node);
        if (!mesh) continue;
        for (const MaterialPtr& material : mesh->MaterialsClone()) {
            if (shader) material->SetShader(*shader);
            material->SetColor(COLOR, Color(1, 1, 1, 1));
            // Old and new colour both begin white, so the first tap spreads its colour over white.
            material->SetColor(OLD_COLOR, Color(1, 1, 1, 1));
            material->SetKeyword("BRUSH", false);
            material->SetTexture(ANIMATION_TEX, coloringTexture);
        }
    }
}

void SetColorAction::Start() {
    // Already armed: adding the listeners again would paint twice for one tap.
    if (eventAssigned) return;
    for (const Ref<Node>& node : targetNodes) {
        if (Components::MeshComponent* mesh = MeshOf(node)) {
            mesh->AddEvent(Ui::TriggerType::PointerClick, Bind(this, &SetColorAction::TapEvent));
        }
    }
    eventAssigned = true;
}

// Fires "Stop" after disarming, whereas `StopPlaying` disarms silently.
void SetColorAction::Stop() {
    RemoveEvent();
    InvokeRelations("Stop");
}

void SetColorAction::RemoveEvent() {
    if (!eventAssigned) return;
    for (const Ref<Node>& node : targetNodes) {
        if (Components::MeshComponent* mesh = MeshOf(node)) {
            mesh->RemoveEvent(Ui::TriggerType::PointerClick, Bind(this, &SetColorAction::TapEvent));
        }
    }
    eventAssigned = false;
}

void SetColorAction::TapEvent(const Ui::PointerEvent& eventData) {
    if (Node* node = PressedNode(eventData)) Tap(*node);
}

void SetColorAction::Tap(Node& node) {
    InvokeRelations("Start");
    if (fillAll) {
        for (const Ref<Node>& each : targetNodes) {
            if (Components::MeshComponent* mesh = MeshOf(each)) ChangeMeshColor(*mesh);
        }
    } else if (node.meshComponent) {
        ChangeMeshColor(*node.meshComponent);
    }
    InvokeRelations("Complete");
}

void SetColorAction::ChangeMeshColor(Components::MeshComponent& mesh) {
    const Color chosen = ChooseColorAction::SelectedColor();
    for (const MaterialPtr& material : mesh.MaterialsClone()) {
        material->SetFloat(TRANSITION, 0);
        // The present colour must be saved before it is overwritten. Painting a white shape red
        // and then blue leaves red as the old colour and blue as the new one, with the transition
        // back at 0 for the spread to begin again.
        material->SetColor(OLD_COLOR, material->GetColor(COLOR));
        material->SetColor(COLOR, chosen);
    }
    // The spread carries no tag, so that pausing or leaving the page does not cut it short; it is bound to the mesh,
    // so that it does nothing once the mesh has gone with its book.
    Tween::Value(SPREAD_TIME)
        .OnUpdate(Bind(&mesh,
                       [&mesh](float value) {
                           for (const MaterialPtr& material : mesh.MaterialsClone())
                               material->SetFloat(TRANSITION, value);
                       }))
        .Start();
}

}  // namespace BookPlayer::Actions
