#pragma once

#include "engine/core/callback.h"
#include "player/render/i_render_order.h"

namespace BookPlayer {

/// An order for drawing that has no mesh of its own, such as a game board: it asks for `renderOrder` million and is
/// told each order handed out.
class RenderOrder final : public Tracked, public IRenderOrder {
public:
    /// One step of a book's render order in virtual orders.
    static constexpr int STEP = 1'000'000;

    explicit RenderOrder(int renderOrder = 0, Callback<int> onUpdate = nullptr);

    int VirtualRenderOrder() const override;
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
    int RendererSortingOrder() const override { return rendererSortingOrder; }
    /// Stores the order and always tells `onUpdate`, changed or not.
    void SetRendererSortingOrder(int value) override;

    /// The book's render order.
    int renderOrder;
    Callback<int> onUpdate;

private:
    int sortingOrder;
    int rendererSortingOrder = 0;
};

}  // namespace BookPlayer
