#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Device;
class Texture;

enum class DepthBuffer { None, Present };

/// Somewhere to draw other than the window.
class Framebuffer {
public:
    /// Draws colours into `texture`.
    Framebuffer(const Texture& texture, DepthBuffer depth);
    /// Draws nothing but depth, into a texture of that format.
    explicit Framebuffer(const Texture& depthTexture);
    /// Draws into multisampled colour and depth buffers of its own.
    Framebuffer(IntVec2 size, int samples);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    unsigned Handle() const { return handle; }
    IntVec2 Size() const { return size; }

private:
    explicit Framebuffer(IntVec2 size);
    unsigned AttachBuffer(unsigned attachment, unsigned format, int samples);

    Ref<Device> device;
    IntVec2 size;
    unsigned handle = 0, colorBuffer = 0, depthBuffer = 0;
};
