#pragma once

#include "engine/ui/element.h"

namespace Ui {

/// Cuts the graphics under its object to the object's rectangle, for the eye and for the pointer. What lies wholly
/// outside is neither built nor drawn.
class RectMask final : public Element {};

}  // namespace Ui
