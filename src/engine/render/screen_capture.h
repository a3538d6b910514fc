#pragma once

#include "engine/render/texture.h"

// The screen can be captured between drawing and presenting, which is when a task resumes from `EndOfFrame`.
// Both forms are opaque and as large as `Screen::Size()`.

TexturePtr CaptureScreenTexture();
Bitmap CaptureScreenBitmap();
