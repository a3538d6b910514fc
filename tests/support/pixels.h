#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/core/geometry.h"
#include "engine/render/image/bitmap.h"

// These read the frame that was drawn last. Points are screen pixels from the bottom left.

Bitmap FramePixels();
Color32 PixelAt(Vec2 point);
/// The pixel at a fraction of the screen's width and height.
Color32 PixelAtFraction(float x, float y);
void SaveFrame(const std::string& pngPath);

inline constexpr int COLOR_TOLERANCE = 3;

/// Matches a colour whose channels each lie within `tolerance` steps of 255 from those expected:
///     EXPECT_THAT(PixelAt({10, 10}), IsColor(Colors::RED));
testing::Matcher<Color32> IsColor(Color expected, int tolerance = COLOR_TOLERANCE);

/// How many pixels of the frame have a colour.
int CountPixels(Color color, int tolerance = COLOR_TOLERANCE);
/// The rectangle around those pixels; all zero when there are none.
Rect AreaOf(Color color, int tolerance = COLOR_TOLERANCE);

void PrintTo(Color32 color, std::ostream* out);
