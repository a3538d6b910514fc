/*
 * Keeps the lists of cameras and renderers and draws them when the frame's draw event fires. A
 * frame first tidies both lists, then draws each camera into its texture or the screen, then the
 * overlays on top. Rehearsals build the same views and targets but go to the pass's Rehearse, and
 * leave the screen uncleared.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/pipeline/scene_pass.h"
#include "engine/render/pipeline/screen_target.h"
#include "engine/render/renderer.h"

namespace {

Target TargetOf(const RenderTexture& texture) {
    return {texture.GetFramebuffer().Handle(), texture.Size(), {{}, texture.Size()}};
}

}  // namespace

RenderSystem::RenderSystem() : screen(std::make_unique<ScreenTarget>()), pass(std::make_unique<ScenePass>()) {
    Service<FrameEvents>().onDraw.Add(Bind(this, &RenderSystem::DrawFrame));
}

// Defined here because the header only forward-declares the types that the unique pointers delete.
RenderSystem::~RenderSystem() = default;

std::string RenderSystem::DeviceName() const {
    return Service<Device>().Name();
}

void RenderSystem::SetSamples(int samples) {
    screen->SetSamples(samples);
}

void RenderSystem::Add(Renderer& renderer) {
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    // Nulling leaves the other slots valid: taking B out of A, B, C leaves C at slot 2 until
    // CloseGaps moves it to 1. The exchange makes a second removal do nothing.
    if (renderer.slot != Renderer::UNLISTED) renderers[std::exchange(renderer.slot, Renderer::UNLISTED)] = nullptr;
}

void RenderSystem::DrawFrame() {
    Device& device = Service<Device>();
    device.statistics = {};
    CloseGaps();
    SortCameras();
    pass->BeginFrame();
    const Target& target = screen->Begin();
    // A camera that fills a texture needs a lower depth than one that shows it, or the picture
    // shown is a frame old.
    for (const Camera* camera : camerasByDepth) DrawCamera(*camera, target);
    pass->Draw(View::Overlay(target.area), target, renderers);
    screen->End();
    // Taken after End, so the figures cover everything since the reset above.
    statistics = device.statistics;
}

void RenderSystem::Rehearse(const Camera& camera) {
    // The list may hold nulls here, since only DrawFrame closes the gaps.
    Rehearse(camera, renderers);
}

void RenderSystem::Rehearse(const Camera& camera, std::span<Renderer* const> some) {
    const Target target = camera.targetTexture ? TargetOf(*camera.targetTexture) : screen->Describe();
    rehearsedDraws += pass->Rehearse(View::Through(camera, target.area), target, some);
}

void RenderSystem::Rehearse(std::span<const Piece> looks) {
    const Target& target = screen->Describe();
    rehearsedDraws += pass->Rehearse(View::Overlay(target.area), target, looks);
}

void RenderSystem::CloseGaps() {
    if (std::erase(renderers, nullptr) == 0) return;
    for (size_t slot = 0; slot < renderers.size(); ++slot) renderers[slot]->slot = slot;
}

/// By insertion, which keeps ties in order and, unlike `std::stable_sort`, allocates nothing.
void RenderSystem::SortCameras() {
    camerasByDepth.clear();
    for (Camera* camera : cameras) {
        // The upper bound lies past equal depths: A, B, C at depths 0, 1, 0 become A, C, B.
        // Clearing keeps the capacity, so the list allocates only while it grows.
        camerasByDepth.insert(std::ranges::upper_bound(camerasByDepth, camera->depth, {}, &Camera::depth), camera);
    }
}

void RenderSystem::DrawCamera(const Camera& camera, const Target& screenTarget) {
    const Target target = camera.targetTexture ? TargetOf(*camera.targetTexture) : screenTarget;
    pass->Draw(View::Through(camera, target.area), target, renderers);
}
