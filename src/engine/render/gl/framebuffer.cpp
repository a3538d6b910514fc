/*
 * Builds drawing targets from GL framebuffer objects. The public constructors delegate to the
 * private one, which creates the object and leaves it bound, and then attach textures or
 * renderbuffers to whatever is bound.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include "engine/core/services.h"
#include "engine/render/gl/device.h"
#include "engine/render/texture.h"

// Binds through the device, so that its record of the current framebuffer stays true.
Framebuffer::Framebuffer(IntVec2 size) : device(Service<Device>()), size(size) {
    glGenFramebuffers(1, &handle);
    device->BindFramebuffer(handle);
}

Framebuffer::Framebuffer(const Texture& texture, DepthBuffer depth) : Framebuffer(texture.Size()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Handle(), 0);
    if (depth == DepthBuffer::Present) depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
}

Framebuffer::Framebuffer(const Texture& depthTexture) : Framebuffer(depthTexture.Size()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture.Handle(), 0);
}

Framebuffer::Framebuffer(IntVec2 size, int samples) : Framebuffer(size) {
    colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

// The texture drawn into is not deleted here. GL ignores the name 0, so buffers that were never
// attached need no test.
Framebuffer::~Framebuffer() {
    if (!device) return;
    device->DeleteFramebuffer(handle);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

// Expects this framebuffer to be bound. With 0 samples the storage is single-sampled, as it must
// be beside a plain texture.
unsigned Framebuffer::AttachBuffer(unsigned attachment, unsigned format, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}
