/*
 * Provides the framebuffer that a frame is drawn into and brings the result to the window. With
 * several samples, drawing goes to a multisampled framebuffer that End copies to the window in two
 * steps; otherwise it goes straight to the window. End relies on the size that Describe stored.
 */
#include "engine/render/pipeline/screen_target.h"

#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/gl/device.h"

namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr int HARDWARE_SAMPLES = 4;

}  // namespace

ScreenTarget::ScreenTarget() : device(Service<Device>()), samples(device.IsSoftware() ? 1 : HARDWARE_SAMPLES) {}

void ScreenTarget::SetSamples(int count) {
    // A count of 8 becomes 4. Dropping both framebuffers makes Describe build new ones, or use the
    // window directly for a count of 1.
    samples = std::min(count, HARDWARE_SAMPLES);
    multisampled.reset();
    resolved.reset();
}

const Target& ScreenTarget::Begin() {
    Describe();
    device.BindFramebuffer(target.framebuffer);
    device.ClearColor(Colors::BLACK);
    return target;
}

const Target& ScreenTarget::Describe() {
    const IntVec2 size = Service<Window>().Size();
    if (samples > 1 && (!multisampled || multisampled->Size() != size)) {
        multisampled.emplace(size, samples);
        resolved.emplace(size);
    }
    target = {
        multisampled ? multisampled->Handle() : Device::WINDOW_FRAMEBUFFER, size, {Screen::Origin(), Screen::Size()}};
    return target;
}

void ScreenTarget::End() {
    if (multisampled && resolved) {
        // OpenGL ES resolves samples only between equal formats, and the window's may differ,
        // hence the stop in between.
        device.Copy(multisampled->Handle(), resolved->GetFramebuffer().Handle(), target.size);
        device.Copy(resolved->GetFramebuffer().Handle(), Device::WINDOW_FRAMEBUFFER, target.size);
    }
    device.BindFramebuffer(Device::WINDOW_FRAMEBUFFER);
}
