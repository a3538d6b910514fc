#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout.h"

namespace Ui {

void ContentSizeFitter::Arrange(Axis axis) {
    if (fits[axis] == Fit::Unconstrained) return;
    const LayoutSize wish = MeasureLayout(Object(), axis);
    GetRectTransform().SetSize(axis, fits[axis] == Fit::MinSize ? wish.min : wish.preferred);
}

}  // namespace Ui
