#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Camera;
class DrawList;

/// Base of the components that are drawn while they are enabled. Opaque things draw first; transparent ones by
/// sorting order, then render queue, then from far to near. A subclass that overrides a hook calls this class's too.
class Renderer : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// The box around what it draws, in the world. Its centre is what distances are measured to.
    virtual Bounds WorldBounds() const;
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Whether it is drawn after all cameras, by sorting order, in a world whose units are screen pixels.
    virtual bool IsOverlay() const { return false; }
    /// Whether its pieces draw in the order given, as one transparent thing, whatever their materials' queues.
    virtual bool KeepsOrder() const { return false; }

    /// Adds what there is to draw. Called once a frame for each camera that sees it; it must not change the scene.
    virtual void Submit(DrawList& list) = 0;
    /// Asks the memory for what `Submit` will read, some renderers before its turn: at `depth` 0 for what it points
    /// to, and at depth 1 for what those point to in turn. See `WalkPrefetching`.
    virtual void Prefetch(size_t depth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    static constexpr size_t UNLISTED = ~size_t{0};

    int sortingOrder = 0;
    size_t slot = UNLISTED;
};
