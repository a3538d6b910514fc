#include "engine/ui/element.h"

#include "engine/ui/canvas/canvases.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

RectTransform& Element::GetRectTransform() const {
    if (rectTransform) return *rectTransform;
    RectTransform& found = RectOf(Object());
    rectTransform = found;
    return found;
}

void Element::OnEnable() {
    GetRectTransform();
    MarkLayoutDirty(Object());
    Service<Canvases>().MarkStructureChanged();
}

void Element::OnDisable() {
    MarkLayoutDirty(Object());
    Service<Canvases>().MarkStructureChanged();
}

}  // namespace Ui
