#pragma once

#include "engine/render/texture.h"

// The screen can be captured between drawing and presenting, which is when a task resumes from `EndOfFrame`.
// Both forms are opaque and as large as `Screen::Size()`.

TexturePtr CaptureScreenTexture();
Bitmap CaptureScreenBitmap();

/// Copies one pixel of the screen into a texture and drops it. The first copy into a texture of the capture's format
/// has the graphics driver build the program it copies with, some tens of milliseconds in the software rasteriser:
/// calling this while a loading screen shows keeps that out of the first capture's frame.
void PrepareScreenCapture();
