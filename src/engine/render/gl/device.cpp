/*
 * Sets OpenGL ES state for drawing and remembers what it set, so that a request for what already
 * holds costs no GL call and isn't counted. This works only while the remembered values match the
 * context, so code that changes this state directly must put it back. Deleting an object therefore
 * also clears it from the remembered bindings.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* SOFTWARE_RASTERISERS[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// The target's alpha only ever grows, so that a texture drawn over an opaque background stays opaque.
void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    // Alpha adds up as source plus target times one minus source: 0.5 over 0.5 leaves 0.75.
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // For this mode and the next, the factors zero and one leave the target's alpha as it was.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

void ApplyCull(Cull cull) {
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void ApplyDepthOffset(float offset) {
    Switch(GL_POLYGON_OFFSET_FILL, offset != 0);
    // One number serves as both the slope factor and the constant units.
    glPolygonOffset(offset, offset);
}

}  // namespace

Device::Device() {
    const GLubyte* renderer = glGetString(GL_RENDERER);
    // GL returns null here when no context is current, so the window has to be opened first.
    if (!renderer) throw std::runtime_error("Drawing needs a window");
    name = reinterpret_cast<const char*>(renderer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    glFrontFace(GL_CW);
    // Equal depth passes, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows are read as tightly packed. At GL's default of 4, a row of five one-byte pixels would
    // be taken to fill eight bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const Color32 texel = Colors::WHITE;
    glGenTextures(1, &white);
    Edit(white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
}

bool Device::IsSoftware() const {
    return std::ranges::any_of(SOFTWARE_RASTERISERS, [&](const char* each) { return name.find(each) != name.npos; });
}

template <class Value>
bool Device::Change(Value& current, const Value& wanted) {
    // Returns true when the value differs, having already stored and counted it; the caller must
    // then make the matching GL call.
    if (current == wanted) return false;
    current = wanted;
    ++statistics.stateChanges;
    return true;
}

void Device::BindFramebuffer(unsigned handle) {
    if (Change(framebuffer, handle)) glBindFramebuffer(GL_FRAMEBUFFER, handle);
}

void Device::SetViewport(PixelBox box) {
    if (Change(viewport, box)) glViewport(box.corner.x, box.corner.y, box.size.x, box.size.y);
}

void Device::SetScissor(std::optional<PixelBox> box) {
    if (!Change(scissor, box)) return;
    Switch(GL_SCISSOR_TEST, box.has_value());
    if (box) glScissor(box->corner.x, box->corner.y, box->size.x, box->size.y);
}

void Device::SetState(const RenderState& wanted) {
    if (Change(state.blend, wanted.blend)) ApplyBlend(wanted.blend);
    if (Change(state.cull, wanted.cull)) ApplyCull(wanted.cull);
    if (Change(state.depthTest, wanted.depthTest)) Switch(GL_DEPTH_TEST, wanted.depthTest);
    if (Change(state.depthWrite, wanted.depthWrite)) glDepthMask(wanted.depthWrite);
    if (Change(state.depthOffset, wanted.depthOffset)) ApplyDepthOffset(wanted.depthOffset);
}

void Device::UseProgram(unsigned handle) {
    if (Change(program, handle)) glUseProgram(handle);
}

void Device::Activate(int unit) {
    if (std::exchange(activeUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
}

void Device::BindTexture(int unit, unsigned handle) {
    // With no texture a shader reads white, which leaves whatever it multiplies unchanged, where
    // GL's texture 0 would read as black.
    if (!handle) handle = white;
    if (std::exchange(textures[unit], handle) == handle) return;
    Activate(unit);
    glBindTexture(GL_TEXTURE_2D, handle);
    ++statistics.textureChanges;
}

void Device::Edit(unsigned texture) {
    // Editing has a unit of its own and doesn't touch `textures`, so the remembered bindings of
    // the drawing units stay true.
    Activate(EDITING_UNIT);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Device::ClearColor(Color color, std::optional<PixelBox> box) {
    // The scissor limits `glClear`, so it confines the clear to the box, and with no box it must
    // be off.
    SetScissor(std::move(box));
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepth() {
    SetScissor({});
    // `glClear` obeys the depth mask and would clear nothing with writes off. The change is
    // remembered, so the next `SetState` can turn them off again.
    if (Change(state.depthWrite, true)) glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Bitmap Device::ReadPixels(unsigned source, PixelBox box) {
    Bitmap bitmap(box.size);
    // `source` stays bound afterwards. GL delivers the bottom row first.
    BindFramebuffer(source);
    glReadPixels(box.corner.x, box.corner.y, box.size.x, box.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void Device::Copy(unsigned from, unsigned to, IntVec2 size) {
    // The scissor would cut the blit as well.
    SetScissor({});
    BindFramebuffer(to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binding `GL_FRAMEBUFFER` sets the read and draw targets together, and `framebuffer` stands
    // for both. Reading must return to `to`, or a later `ReadPixels` of it would skip the bind and
    // read from `from`.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, to);
}

void Device::DeleteTexture(unsigned handle) {
    // GL may give a deleted handle to a new texture. If the old entry stayed, `BindTexture` would
    // take the new one for bound and skip it.
    std::ranges::replace(textures, handle, 0u);
    glDeleteTextures(1, &handle);
}

void Device::RetireTexture(unsigned handle, const TextureShape& shape) {
    // `spareTextures` takes the handle and names those it gives up, which are deleted here.
    for (unsigned dropped : spareTextures.Keep(handle, shape)) DeleteTexture(dropped);
}

void Device::DeleteFramebuffer(unsigned handle) {
    // Moving to the window first keeps `framebuffer` from holding a handle that GL may reuse.
    if (framebuffer == handle) BindFramebuffer(WINDOW_FRAMEBUFFER);
    glDeleteFramebuffers(1, &handle);
}

void Device::DeleteProgram(unsigned handle) {
    // GL puts off deleting a program while it is in use, so it is released first.
    if (program == handle) UseProgram(0);
    glDeleteProgram(handle);
}
