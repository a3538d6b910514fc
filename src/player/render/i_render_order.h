#pragma once

namespace BookPlayer {

/// Something drawn in the book's order. It asks for a wide virtual order; the render-order manager sorts by the
/// order last adopted and hands out the dense engine sorting orders.
class IRenderOrder {
public:
    virtual ~IRenderOrder() = default;

    /// The order asked for: larger draws later, on top.
    virtual int VirtualRenderOrder() const = 0;
    /// The virtual order last adopted; the manager sorts by it.
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int value) = 0;
    /// The engine sorting order handed out.
    virtual int RendererSortingOrder() const = 0;
    virtual void SetRendererSortingOrder(int value) = 0;
};

}  // namespace BookPlayer
