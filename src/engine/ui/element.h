#pragma once

#include "engine/ui/rect_transform.h"

namespace Ui {

/// Base of the components that live on a rectangle; it adds one to an object that has none. A subclass that overrides
/// a hook calls its base's too.
class Element : public Component {
public:
    RectTransform& GetRectTransform() const;
    Rect GetRect() const { return GetRectTransform().GetRect(); }

    /// The rectangle has another size or pivot. Only while enabled.
    virtual void OnRectChanged() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives whether the field changed.
    template <class T>
    static bool Assign(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return true;
    }

private:
    mutable Ref<RectTransform> rectTransform;
};

}  // namespace Ui
