#pragma once

#include <string>
#include <vector>

/// What a bare OpenGL loop draws for the frame row: a background and sprites over it, each picture bound in turn.
struct BareScene {
    std::string background;
    /// The sprites' picture files; sprite i shows picture i * pictures / sprites, as neighbours share one.
    std::vector<std::string> pictures;
    int sprites = 0;
    float spritePixels = 0;
};

/// The median wall time, in seconds, of a frame of a bare loop of SDL and OpenGL ES that moves the sprites on the CPU
/// and draws the scene at 1280 x 720, finished on the device like the engine's frames.
double BareFrameTime(const BareScene& scene, int frames);
