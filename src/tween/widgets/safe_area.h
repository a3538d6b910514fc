#pragma once

#include "engine/ui/layout/layout_group.h"

/// On a canvas's object: widens the side paddings of some layout groups by the screen's unsafe margins, at start.
class SafeArea final : public Component {
public:
    std::vector<Ref<Ui::LayoutGroup>> layoutGroups;

    void SetSafeArea();

protected:
    void OnStart() override { SetSafeArea(); }
};
