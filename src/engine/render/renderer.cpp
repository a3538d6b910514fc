/*
 * Lists a component with the render system while it is enabled, and supplies the default hooks.
 */
#include "engine/render/renderer.h"

#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"

Bounds Renderer::WorldBounds() const {
    // A box without size, so culling by it tests a single point.
    return {Object().Position(), {}};
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.SeesLayer(Object().Layer());
}

void Renderer::Prefetch(size_t depth) const {
    if (depth == 0) ::Prefetch(&Object());
}

void Renderer::OnEnable() {
    Service<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderSystem>().Remove(*this);
}
