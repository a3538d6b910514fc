#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/component.h"
#include "player/render/i_render_order.h"

namespace BookPlayer {

class Node;

/// Turns the virtual orders of everything registered into engine sorting orders, once a frame after all updates
/// and only when something changed: the highest virtual order gets 31999 and is drawn on top.
class RenderOrderManager final : public Component {
public:
    /// The order handed to the topmost drawable.
    static constexpr int TOP_ORDER = 31999;

    /// Appends `c` and marks the order dirty. The same object registered twice takes two places. Null is ignored.
    template <class T>
        requires std::derived_from<T, Tracked> && std::derived_from<T, IRenderOrder>
    void Register(T* c) {
        if (c) Add(Ref<IRenderOrder>(c, *c));
    }
    /// Removes the first place of `c`. The others keep their orders, so nothing is marked dirty.
    void UnRegister(const IRenderOrder* c);
    /// Adopts `c`'s virtual order when it has changed, and marks the order dirty then.
    void UpdatePosition(IRenderOrder* c);
    /// `UpdatePosition` for the mesh of `node` and of every node below it, parents first.
    void UpdateHierarchy(Node* node);
    void UpdateAll() { updateRequired = true; }
    void RemoveAll();
    /// Hands out the orders now when they are dirty; the frame does this by itself.
    void Apply();

    const std::vector<Ref<IRenderOrder>>& Components() const { return components; }
    bool updateRequired = false;

private:
    void OnLateUpdate() override { Apply(); }
    void Add(Ref<IRenderOrder> c);

    std::vector<Ref<IRenderOrder>> components;
    std::vector<IRenderOrder*> sorted;  // reused between frames
};

}  // namespace BookPlayer
