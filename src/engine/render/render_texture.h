#pragma once

#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

/// A texture that a camera can draw into. It starts out transparent, and cannot be resized.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IntVec2 size, DepthBuffer depth = DepthBuffer::None);

    Bitmap Read() const;
    const Framebuffer& GetFramebuffer() const { return framebuffer; }

private:
    using Texture::Resize;

    Framebuffer framebuffer;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;
