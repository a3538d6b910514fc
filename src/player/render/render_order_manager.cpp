/*
 * Keeps the registered drawables in order of registration and, when marked dirty, ranks them by
 * adopted virtual order and hands out consecutive engine orders downwards from the top.
 */
#include "player/render/render_order_manager.h"

#include <algorithm>

namespace BookPlayer {

void RenderOrderManager::Add(Ref<IRenderOrder> c) {
    components.push_back(std::move(c));
    updateRequired = true;
}

void RenderOrderManager::UnRegister(const IRenderOrder* c) {
    if (!c) return;
    const auto found = std::ranges::find_if(components, [c](const Ref<IRenderOrder>& each) { return each == c; });
    if (found != components.end()) components.erase(found);
}

void RenderOrderManager::UpdatePosition(IRenderOrder* c) {
    if (!c) return;
    const int order = c->VirtualRenderOrder();
    if (order == c->SortingOrder()) return;
    c->SetSortingOrder(order);
    updateRequired = true;
}

void RenderOrderManager::RemoveAll() {
    components.clear();
    updateRequired = false;
}

void RenderOrderManager::Apply() {
    if (!updateRequired) return;
    // Whatever went without unregistering takes no place.
    std::erase_if(components, [](const Ref<IRenderOrder>& c) { return !c; });
    sorted.clear();
    for (const Ref<IRenderOrder>& c : components) sorted.push_back(c.Get());
    // Stable, so equal orders keep their registration order and the earlier one lands on top.
    // Virtual orders 5, 9, 5 receive 31998, 31999 and 31997.
    std::ranges::stable_sort(sorted, std::greater{}, &IRenderOrder::SortingOrder);
    int order = TOP_ORDER;
    for (IRenderOrder* c : sorted) c->SetRendererSortingOrder(order--);
    updateRequired = false;
}

}  // namespace BookPlayer
