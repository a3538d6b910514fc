#include "player/components/panels/panel_movement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "tween/tween.h"

namespace BookPlayer::Misc {
namespace {

/// The drawers whose opening or closing is passing down their links just now. A link back into the chain would have
/// drawers open and close each other without end, so it is not followed, and the chain says so once.
class LinkChain {
public:
    explicit LinkChain(const PanelMovement& panel) { Service<State>().chain.push_back(&panel); }
    LinkChain(const LinkChain&) = delete;
    LinkChain& operator=(const LinkChain&) = delete;
    ~LinkChain() {
        State& state = Service<State>();
        state.chain.pop_back();
        if (state.chain.empty()) state.reported = false;
    }

    /// Whether `panel` may be told of a change: not when that would lead back into the chain.
    static bool MayFollow(const HUDPanel& panel) {
        State& state = Service<State>();
        if (std::ranges::find(state.chain, &panel) == state.chain.end()) return true;
        if (!std::exchange(state.reported, true)) {
            Log::Error("PanelMovement: linked panels lead back to \"{}\"; the links are not followed further",
                       panel.Object().Name());
        }
        return false;
    }

private:
    struct State {
        // Only ever non-empty inside a call, so nothing of it outlives the chain that filled it.
        std::vector<const HUDPanel*> chain;
        bool reported = false;
    };
};

constexpr float PARALLEL = 1e-6f;

float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

Vec3 ToParentSpace(const SceneObject& object, Vec3 world) {
    const SceneObject* parent = object.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

void PanelMovement::OnEnable() {
    HUDPanel::OnEnable();
    dragged = visible = dragging = false;
    Object().SetLocalPosition(closedPosition);
    UpdateLinkedPanels();
}

void PanelMovement::SetProgress(float progress) {
    visible = progress >= 0.5f;
    if (CanMove()) Object().SetLocalPosition(glm::mix(closedPosition, openPosition, Clamp01(progress)));
}

void PanelMovement::Toggle() {
    visible ? HidePanel() : ShowPanel();
}

void PanelMovement::ShowPanel() {
    MoveTo(openPosition, true);
}

void PanelMovement::HidePanel() {
    MoveTo(closedPosition, false);
}

void PanelMovement::MoveTo(Vec3 target, bool show) {
    const LinkChain link(*this);
    UpdateLinkedPanels();
    visible = show;
    if (CanMove()) {
        Tween::Move(Object(), SLIDE_TIME)
            .To(target)
            .Local()
            .Ease(Tween::EaseType::easeOutQuart)
            .Tags({TWEEN_TAG})
            .Start();
    }
    const auto* linked = LinkedPanels();
    if (!linked) return;
    for (const Ref<HUDPanel>& panel : *linked) {
        if (!panel || panel.Get() == this || !LinkChain::MayFollow(*panel)) continue;
        show ? panel->Show() : panel->Hide();
    }
}

void PanelMovement::UpdateLinkedPanels() {
    const auto* linked = LinkedPanels();
    if (!linked) return;
    // A drawer that cannot move is wholly open or wholly closed.
    const float travel = LengthSquared(openPosition - closedPosition);
    const float progress =
        CanMove() ? LengthSquared(Object().LocalPosition() - closedPosition) / travel : (visible ? 1.0f : 0.0f);
    for (const Ref<HUDPanel>& panel : *linked) {
        if (panel && LinkChain::MayFollow(*panel)) panel->SetProgress(progress);
    }
}

const std::vector<Ref<HUDPanel>>* PanelMovement::LinkedPanels() {
    if (linkedPanels) return &*linkedPanels;
    if (linkedPanelIds.empty() || !node || !node->project) return nullptr;
    std::vector<Ref<HUDPanel>> found;
    for (const int id : linkedPanelIds) {
        const Node* linked = node->project->FindNode(id);
        found.emplace_back(linked ? linked->Object().GetComponent<HUDPanel>() : nullptr);
    }
    // The first link may not have been built yet; it is looked for again next time.
    if (!found.front()) return nullptr;
    linkedPanels = std::move(found);
    return &*linkedPanels;
}

void PanelMovement::OnPointerDown(const Ui::PointerEvent& event) {
    dragged = false;
    if (!CanMove()) return;
    deltaPosition = ToParentSpace(Object(), event.pressHit.worldPosition) - Object().LocalPosition();
    dragging = true;
}

void PanelMovement::OnPointerUp(const Ui::PointerEvent&) {
    dragging = false;
}

void PanelMovement::OnPointerClick(const Ui::PointerEvent&) {
    if (!dragged) Toggle();
}

void PanelMovement::OnDrag(const Ui::PointerEvent& event) {
    if (!dragging) return;
    dragged = true;
    const Vec3 normal = Object().Forward();
    const Ray ray = Ui::ScreenRay(event.position, event.PressCamera());
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < PARALLEL) return;
    const float distance = glm::dot(Object().Position() - ray.origin, normal) / facing;
    if (distance < 0) return;

    const Vec3 target = ToParentSpace(Object(), ray.At(distance)) - deltaPosition;
    const Vec3 travel = openPosition - closedPosition;
    const float length = glm::length(travel);
    const Vec3 axis = travel / length;
    const float along = Clamp(glm::dot(axis, target - closedPosition), 0, length);
    Object().SetLocalPosition(closedPosition + axis * along);
    UpdateLinkedPanels();
}

void PanelMovement::OnEndDrag(const Ui::PointerEvent&) {
    if (CanMove()) {
        const Vec3 at = Object().LocalPosition();
        LengthSquared(at - openPosition) > LengthSquared(at - closedPosition) ? HidePanel() : ShowPanel();
    }
    dragging = false;
}

}  // namespace BookPlayer::Misc
