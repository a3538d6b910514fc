#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas/canvas.h"

// Looking at the interface as its user does. `Ui::ScreenCenterOf` gives where an object lies on the screen, and
// `EngineTest` has `TapObject` and `TapText`.

/// The first active object of that name in any scene, or null. "Settings/Close" is a "Close" anywhere within a
/// "Settings".
SceneObject* FindObject(std::string_view path);

/// The labels that are drawn with their middle on the screen, tags and all, covered by something or not.
std::vector<std::string> VisibleTexts();

/// Whether a press on the middle of an object would land on it or on something within it.
bool IsReachable(SceneObject& object);
