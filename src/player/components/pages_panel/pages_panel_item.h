#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/input/i_physics_raycastable.h"

class MeshRenderer;

namespace BookPlayer {

class Node;

namespace Components {
class PagesPanelComponent;
}

/// One page thumbnail of a pages panel: a quad with the page's picture under the panel's frame, lit while it is the
/// current page. A quick tap opens its page.
class PagesPanelItem final : public Component,
                             public IPhysicsRaycastable,
                             public Ui::PointerDownHandler,
                             public Ui::PointerUpHandler,
                             public Ui::PointerEnterHandler,
                             public Ui::PointerExitHandler,
                             public Ui::PointerClickHandler,
                             public Ui::BeginDragHandler {
public:
    /// A tap opens the page only within these bounds of its press.
    static constexpr float TAP_DISTANCE = 10, TAP_TIME = 0.25f;

    /// Builds the quad, its renderer and its collider.
    void Initialize(float width, float height);
    void SetRenderSortingOrder(int renderSortingOrder);

    bool Active() const { return active; }
    void SetActive(bool value);
    void SetImageTexture(const TexturePtr& texture);
    void SetButtonTexture(const TexturePtr& texture);

    Scene* GetScene() const override;
    /// One above the panel, so that a thumbnail is hit before the panel behind it.
    int GetSortingOrder() const override;

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnPointerUp(const Ui::PointerEvent& event) override;
    void OnPointerEnter(const Ui::PointerEvent& event) override;
    void OnPointerExit(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& event) override;

    Ref<Node> node;
    int sceneId = 0;
    Ref<Components::PagesPanelComponent> panelComponent;
    MaterialPtr material;
    MeshPtr mesh;
    Ref<MeshRenderer> meshRenderer;
    bool active = false;
    float pressTime = 0;
    Vec2 pressPosition;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool IsCurrent() const;
};

}  // namespace BookPlayer
