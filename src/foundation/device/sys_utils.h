#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace SysUtils {

/// Android's secure id; elsewhere a random one, made once and kept. Empty, logged, when that fails.
std::string GetDeviceId();
/// Whether the Android package `app` is installed; false where there is no bridge.
bool IsAppInstalled(const std::string& app);
/// In pixels: always the whole screen.
Rect GetSafeArea();

}  // namespace SysUtils
