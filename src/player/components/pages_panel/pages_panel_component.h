#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/components/mesh_component.h"

namespace BookPlayer {
class PagesPanelItem;
}

namespace BookPlayer::Components {

/// A strip of page thumbnails (kind "pages_panel"), usually in the HUD, that the reader drags sideways or up and down
/// and taps to open a page. Pages that are not shown in the current language or reading mode leave no gap, and the
/// current page's thumbnail is lit.
class PagesPanelComponent final : public MeshComponent,
                                  public Ui::BeginDragHandler,
                                  public Ui::DragHandler,
                                  public Ui::EndDragHandler,
                                  public Ui::PointerClickHandler {
public:
    /// Scene types that never get a thumbnail.
    static constexpr const char* UNLISTED_TYPES[] = {"mainmenu", "contents", "hud", "popup"};
    /// Scroll physics: the share of speed kept per frame, and the rate of easing toward the target per second.
    static constexpr float INERTIA = 0.8f, EASE_RATE = 8;
    /// How far the strip follows the finger past either end while dragged.
    static constexpr float RUBBER_BAND = 0.5f;

    void Initialize() override;
    void Reset() override;
    PagesPanelItem& CreateThumbnail(int index, int sceneId);
    /// The layer of the panel and its thumbnails on a scene of that kind.
    static int LayerFor(const Scene* scene, int current);

    int RendererSortingOrder() const override;
    void SetRendererSortingOrder(int value) override;

    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;
    void OnPointerClick(const Ui::PointerEvent&) override {}

    bool updateRequired = false;
    Vec2 size, step, start;
    bool horizontal = false;
    std::vector<Ref<PagesPanelItem>> items;
    Ref<SceneObject> scroller;
    Ref<Scene> currentScene;
    Vec3 pressPosition, startPosition, scrollTargetPosition, speed;
    Rect scrollArea;
    bool scrolling = false;

protected:
    void CreateMesh() override {}
    void CreateRenderer() override {}
    void CreateCollider() override {}
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ReadStep();
    void CreateThumbnails();
    void AddCollider();
    void SetButtonTexture(const TexturePtr& texture);
    void Layout();
    void Glide();
    /// The pointer in the panel's local space, through the scene's camera.
    std::optional<Vec3> PointerInPanel(Vec2 screen) const;
    void MeasureScrollArea();

    TexturePtr buttonTexture;
};

}  // namespace BookPlayer::Components
