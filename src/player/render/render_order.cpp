#include "player/render/render_order.h"

#include <cstdint>

#include "engine/core/maths.h"

namespace BookPlayer {

RenderOrder::RenderOrder(int renderOrder, Callback<int> onUpdate)
    : renderOrder(renderOrder), onUpdate(std::move(onUpdate)), sortingOrder(RenderOrder::VirtualRenderOrder()) {}

int RenderOrder::VirtualRenderOrder() const {
    // Book data can hold any render order; a huge one ranks at the very top rather than wrapping round.
    return ToInt(static_cast<double>(int64_t{renderOrder} * STEP));
}

void RenderOrder::SetRendererSortingOrder(int value) {
    rendererSortingOrder = value;
    onUpdate(value);
}

}  // namespace BookPlayer
