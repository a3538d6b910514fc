#include "engine/collision/box_collider.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"
#include "tween/tween.h"

// Switching layouts fades the box out, switches at the darkest moment and fades back in. The box takes no drags or
// toggles while it fades out, so each switch raises exactly one of `onCollapse` and `onExpand`, and later one
// `onCompleteAnimation`.

namespace BookPlayer::Components {

void UITextComponent::SetIsExpanded(bool value) {
    if (value == isExpanded || !isActive) return;
    // A fade-in that runs ends first: its end makes the box active and tells the listeners, who may toggle it.
    StopFade();
    if (value == isExpanded || !isActive) return;
    isActive = false;
    if (expandSpeed <= 0) {
        // Without time to fade, the whole sequence runs inside the call.
        SwitchLayout(value);
        if (node) node->SetOpacity(1);
        FinishFadeIn();
        return;
    }
    const float from = node ? node->Opacity() : 1;
    Tween::Value(expandSpeed / 2)
        .From(from)
        .To(0)
        .OnUpdate(Bind(this,
                       [this](float opacity) {
                           if (node) node->SetOpacity(opacity);
                       }))
        .Ease(Tween::EaseType::easeInOutQuad)
        .Tags({FADE_TAG})
        .OnComplete(Bind(this,
                         [this, value] {
                             SwitchLayout(value);
                             FadeIn();
                         }))
        .OnFinal(Bind(this, [this] { isActive = true; }))
        .Start(this);
}

void UITextComponent::SwitchLayout(bool expanded) {
    isActive = false;
    isExpanded = expanded;
    ApplyChildRule();
    customFontSize = -1;
    CreateMesh();
    UpdateClipping();
    SetProgress(progress, true);
    (isExpanded ? onExpand : onCollapse)();
}

void UITextComponent::FadeIn() {
    Tween::Value(expandSpeed / 2)
        .From(0)
        .To(1)
        .OnUpdate(Bind(this,
                       [this](float opacity) {
                           if (node) node->SetOpacity(opacity);
                       }))
        .Ease(Tween::EaseType::easeInOutQuad)
        .Tags({FADE_TAG})
        .OnFinal(Bind(this, &UITextComponent::FinishFadeIn))
        .Start(this);
}

void UITextComponent::FinishFadeIn() {
    scrolling = false;
    speed = 0;
    isActive = true;
    onCompleteAnimation();
}

void UITextComponent::StopFade() {
    Tween::Stop(this, FADE_TAG);
}

void UITextComponent::ApplyChildRule() {
    if (!node) return;
    for (const Ref<BaseBehaviour>& each : node->children) {
        auto* child = dynamic_cast<Node*>(each.Get());
        if (!child) continue;
        const bool ofExpanded = child->data && child->data.Get<bool>("ui_text_expanded", false);
        const bool wanted = ofExpanded ? isExpanded : !isExpanded;
        if (child->visible != wanted) child->SetVisible(wanted);
        if (child->visible) child->SetOpacity(1);
    }
}

void UITextComponent::Reset() {
    MeshComponent::Reset();
    if (meshCollider) meshCollider->Destroy();
    BoxCollider& collider = Object().AddComponent<BoxCollider>(Vec3(size * UNIT, 0.01f));
    collider.SetEnabled(false);
    meshCollider = &collider;
    SetColliderReferenceCount(1);
    UpdateScrollVisibility();
    clipFadeTarget = clipFadeCurrent = Vec4(HARD_EDGE);
    // A running fade would go on to the layout it was heading for, and its end would set the box's state anew.
    StopFade();
    customFontSize = -1;
    isActive = true;
    SetIsExpanded(false);
    speed = 0;
    scrolling = false;
    progress = 0;
    SetScrollPosition(0);
}

void UITextComponent::OnEnable() {
    MeshComponent::OnEnable();
    generated.reset();
    UI::FontUpdateTracker::TrackText(*this);
    CreateMesh();
    SetIsExpanded(false);
    ApplyChildRule();
    savedPosition = Object().Position();
    UpdateClipping();
    if (materials.size() > 1) {
        clipFadeCurrent = clipFadeTarget;
        materials[1]->SetVector("_ClipFade", clipFadeCurrent);
        materials[1]->SetFloat("_Angle", -Object().Euler().z);
    }
}

void UITextComponent::OnDisable() {
    UI::FontUpdateTracker::UntrackText(*this);
    MeshComponent::OnDisable();
}

void UITextComponent::OnDestroy() {
    MeshComponent::OnDestroy();
    StopFade();
}

}  // namespace BookPlayer::Components
