#pragma once

#include "engine/ui/element.h"

namespace Ui {

/// Gives its object the size that its group, text or layout element asks for.
class ContentSizeFitter final : public Element {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    explicit ContentSizeFitter(Fit horizontal = Fit::Unconstrained, Fit vertical = Fit::Unconstrained)
        : fits{horizontal, vertical} {}

    void Arrange(Axis axis);

private:
    Fit fits[2];
};

}  // namespace Ui
