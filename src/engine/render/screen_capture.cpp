/*
 * Copies pixels out of the window or a render texture, either into a new texture on the graphics
 * device or into a bitmap in memory. Captures of the window are made opaque; those of a render
 * texture keep their alpha.
 */
#include "engine/render/screen_capture.h"

#include <GLES3/gl3.h>

#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_texture.h"

namespace {

TexturePtr Capture(unsigned framebuffer, IntVec2 origin, IntVec2 size, TextureFormat format) {
    TexturePtr texture = Texture::ToFill(size, {format});
    Device& device = Service<Device>();
    device.BindFramebuffer(framebuffer);
    device.Edit(texture->Handle());
    // Reads from the bound framebuffer and writes to the bound texture, so both calls above must
    // come first. It covers the whole size, leaving no texel of the new texture unwritten.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, origin.x, origin.y, size.x, size.y);
    return texture;
}

}  // namespace

TexturePtr CaptureScreenTexture() {
    return Capture(Device::WINDOW_FRAMEBUFFER, Screen::Origin(), Screen::Size(), TextureFormat::Rgb);
}

void PrepareScreenCapture() {
    Capture(Device::WINDOW_FRAMEBUFFER, Screen::Origin(), {1, 1}, TextureFormat::Rgb);
}

TexturePtr CaptureTexture(const RenderTexture& source) {
    return Capture(source.GetFramebuffer().Handle(), {}, source.Size(), TextureFormat::Rgba);
}

Bitmap CaptureScreenBitmap() {
    Bitmap bitmap = Service<Device>().ReadPixels(Device::WINDOW_FRAMEBUFFER, {Screen::Origin(), Screen::Size()});
    for (Color32& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
    return bitmap;
}
