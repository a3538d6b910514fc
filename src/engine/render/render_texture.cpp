/*
 * Gives a texture its own framebuffer, which is bound before the clear because clearing acts on
 * the bound one.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/device.h"

RenderTexture::RenderTexture(IntVec2 size, DepthBuffer depth) : Texture(size), framebuffer(*this, depth) {
    device->BindFramebuffer(framebuffer.Handle());
    device->ClearColor(Colors::CLEAR);
}

Bitmap RenderTexture::Read() const {
    return device->ReadPixels(framebuffer.Handle(), {{}, Size()});
}
