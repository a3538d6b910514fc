#include "engine/render/screen_capture.h"

#include <GLES3/gl3.h>

#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/device.h"

namespace {

TexturePtr CaptureScreenTexture(IntVec2 size) {
    TexturePtr texture = Texture::ToFill(size, {TextureFormat::Rgb});
    Device& device = Service<Device>();
    device.BindFramebuffer(Device::WINDOW_FRAMEBUFFER);
    device.Edit(texture->Handle());
    const IntVec2 origin = Screen::Origin();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, origin.x, origin.y, texture->Width(), texture->Height());
    return texture;
}

}  // namespace

TexturePtr CaptureScreenTexture() {
    return CaptureScreenTexture(Screen::Size());
}

void PrepareScreenCapture() {
    CaptureScreenTexture({1, 1});
}

Bitmap CaptureScreenBitmap() {
    Bitmap bitmap = Service<Device>().ReadPixels(Device::WINDOW_FRAMEBUFFER, {Screen::Origin(), Screen::Size()});
    for (Color32& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
    return bitmap;
}
