#pragma once

#include "engine/scene/template.h"
#include "tween/widgets/custom_scroll_rect.h"

/// Page dots: one for each child that a scroll view's content has when they are enabled, the centred one highlighted.
/// The dots are their object's only children, and a layout group on it places them.
class ScrollRectDots final : public Component {
public:
    Ref<CustomScrollRect> scrollRect;
    Template<Ui::Image> dotTemplate;
    /// Highlights by sprite, and not by making the dot opaque.
    bool useSprite = false;
    Ui::Sprite activeSprite, passiveSprite;

    /// An index without a dot highlights nothing.
    void OnCenterOnChild(int index);
    void Highlight(Ui::Image* dot, bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Ui::Image> activeDot;
    float savedAlpha = 1;
};
