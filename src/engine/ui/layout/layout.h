#pragma once

#include "engine/ui/rect_transform.h"

namespace Ui {

/// What something asks for along one axis. A negative value is no wish at all.
struct LayoutSize {
    float min = -1, preferred = -1;
    float flexible = -1;  ///< Its share of the room to spare.
};

/// A component that says how large its object would like to be.
struct LayoutSource {
    virtual ~LayoutSource() = default;
    virtual LayoutSize MeasureLayout(Axis axis) const = 0;
};

/// What the enabled sources on an object ask for together: a `LayoutElement`'s wishes, else the largest of the
/// others'. Nothing in it is negative. A group answers as of its last rebuild.
LayoutSize MeasureLayout(const SceneObject& object, Axis axis);

/// Has the layout that an object takes part in, if any, rebuilt before the next frame is drawn.
void MarkLayoutDirty(SceneObject& object);

/// The layouts that wait to be rebuilt: `Service<Ui::LayoutQueue>()`.
class LayoutQueue {
public:
    /// `root` has a group or a fitter, and no group places it.
    void Add(RectTransform& root);
    /// Rebuilds them all, and those that this upsets. Does nothing when called from within a rebuild.
    void Flush();
    /// How many layouts have been rebuilt so far.
    int64_t Rebuilds() const { return rebuilds; }

private:
    std::vector<Ref<RectTransform>> roots;
    int64_t rebuilds = 0;
    bool flushing = false;
};

}  // namespace Ui
