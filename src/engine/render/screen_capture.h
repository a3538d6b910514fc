#pragma once

#include "engine/render/texture.h"

class RenderTexture;

// The screen can be captured between drawing and presenting, which is when a task resumes from `EndOfFrame`.
// Both forms are opaque and as large as `Screen::Size()`.

TexturePtr CaptureScreenTexture();
Bitmap CaptureScreenBitmap();

/// Copies one pixel of the screen into a texture and drops it. The first copy into a texture of the capture's format
/// has the graphics driver build the program it copies with, some tens of milliseconds in the software rasteriser:
/// calling this while a loading screen shows keeps that out of the first capture's frame.
void PrepareScreenCapture();

/// What a render texture holds, copied into a texture that no camera draws into. The software rasteriser made each
/// draw that read the render texture itself wait: 4 ms of a page curl's 4.5 ms draw, in every frame of the curl.
TexturePtr CaptureTexture(const RenderTexture& source);
