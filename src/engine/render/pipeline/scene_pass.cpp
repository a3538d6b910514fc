/*
 * Draws a view in two stages: Gather turns the renderers into batches and uploads their vertices,
 * then each batch is drawn with its material's state. The list of framebuffers with depth carries
 * over between views until BeginFrame, so that a later view can go on using depth written earlier
 * in the frame. Rehearsing takes the same path up to the draw calls, but through an empty scissor
 * and without touching that list. Batches point into the item lists, which must therefore stay
 * unchanged until drawing is done.
 */
#include "engine/render/pipeline/scene_pass.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace {

const RenderState& StateOf(const Batcher::Batch& batch) {
    return batch.look->material->GetShader().State();
}

std::optional<PixelBox> ScissorFor(PixelBox box, PixelBox whole) {
    return box == whole ? std::nullopt : std::optional(box);
}

}  // namespace

ScenePass::ScenePass() : device(Service<Device>()) {}

void ScenePass::Draw(const View& view, const Target& target, std::span<Renderer* const> renderers) {
    if (view.pixels.Empty()) return;
    Gather(view, renderers);
    DescribeView(view);
    if (WantsDepthTexture(view)) DrawDepthTexture(view);

    // Bound only now, because drawing the depth texture binds a framebuffer and viewport of its
    // own.
    device.BindFramebuffer(target.framebuffer);
    device.SetViewport(view.pixels);
    if (view.camera) Clear(view, target);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const RenderState state = PrepareDepth(StateOf(batch), view, target);
        device.SetScissor(ScissorFor(batch.look->clip, view.pixels));
        DrawBatch(batch, state);
    }
}

size_t ScenePass::Rehearse(const View& view, const Target& target, std::span<Renderer* const> renderers) {
    if (view.pixels.Empty()) return 0;
    Gather(view, renderers);
    // Any clear mode but Nothing would make Draw forget the framebuffer's depth first, so only a
    // view that keeps the contents can start with depth in use.
    const bool depthInUse = view.camera && view.camera->clear == CameraClear::Nothing &&
                            std::ranges::count(framebuffersWithDepth, target.framebuffer) > 0;
    return DrawUnseen(view, target, depthInUse);
}

size_t ScenePass::Rehearse(const View& view, const Target& target, std::span<const Piece> looks) {
    if (!quad) quad = Mesh::Quad({0, 0, 1, 1});
    DescribeView(view);
    rehearsed.clear();
    for (Piece look : looks) {
        Program* program = look.material ? look.material->GetProgram() : nullptr;
        // Pieces without a material or a program are skipped and do not count as draws.
        if (!program) continue;
        // The piece's own mesh is replaced by the unit quad, whose only submesh is 0; material and
        // texture stay.
        look.mesh = quad.get();
        look.submesh = 0;
        rehearsed.push_back({look, program, view.pixels});
    }
    // The batches point into the list, which is whole by now.
    batcher.Clear();
    for (const DrawItem& item : rehearsed) batcher.Add(item);
    if (batcher.Batches().empty()) return 0;
    buffer.Upload(batcher.Vertices(), batcher.Indices());
    return DrawUnseen(view, target, false);
}

size_t ScenePass::DrawUnseen(const View& view, const Target& target, bool depthInUse) {
    DescribeView(view);
    device.BindFramebuffer(target.framebuffer);
    device.SetViewport(view.pixels);
    // An empty scissor still has the driver ready each draw's state, but leaves every pixel as it was.
    device.SetScissor(PixelBox{view.pixels.corner, {}});
    for (const Batcher::Batch& batch : batcher.Batches()) {
        // DepthState is used directly because PrepareDepth would clear the depth buffer and record
        // it as in use.
        DrawBatch(batch, DepthState(StateOf(batch), view, depthInUse));
    }
    return batcher.Batches().size();
}

void ScenePass::Gather(const View& view, std::span<Renderer* const> renderers) {
    list.Collect(view, renderers);
    batcher.Clear();
    // The ranks hold the drawing order and lead to the items, which stay where they are. The
    // batcher can thus keep pointers to them.
    const auto item = [&](size_t index) -> const DrawItem& { return list.items[list.ranks[index].item]; };
    WalkPrefetching(
        list.ranks.size(), 3, [&](size_t index, size_t depth) { item(index).Prefetch(depth); },
        [&](size_t index) { batcher.Add(item(index)); });
    if (!batcher.Batches().empty()) buffer.Upload(batcher.Vertices(), batcher.Indices());
}

void ScenePass::DescribeView(const View& view) {
    builtIn.SetMatrix(BuiltIn::WORLD_TO_VIEW, view.worldToView);
    builtIn.SetMatrix(BuiltIn::WORLD_TO_CLIP, view.worldToClip);
    // Cleared for each view, so that no program reads the depth of an earlier one, nor the texture
    // that DrawDepthTexture is still drawing into.
    builtIn.SetTexture(BuiltIn::CAMERA_DEPTH, nullptr);
    if (const Camera* camera = view.camera) {
        // The last column of the inverse is the camera's place in the world: a view matrix that
        // only moves by (0, 0, -5) gives (0, 0, 5).
        builtIn.SetVector(BuiltIn::CAMERA_POSITION, glm::inverse(view.worldToView)[3]);
        builtIn.SetVector(BuiltIn::CAMERA_CLIPPING, {camera->nearClip, camera->farClip, camera->orthographic, 0});
    }
}

bool ScenePass::WantsDepthTexture(const View& view) const {
    const auto readsDepth = [](const Batcher::Batch& batch) {
        return batch.look->program->Reads(BuiltIn::CAMERA_DEPTH);
    };
    // The extra pass is worth its draws only if the camera allows it and at least one batch reads
    // the result.
    return view.camera && view.camera->rendersDepthTexture && std::ranges::any_of(batcher.Batches(), readsDepth);
}

void ScenePass::DrawDepthTexture(const View& view) {
    // Kept between passes and remade when the view's size changes. It covers the view alone, which
    // is why the viewport below starts at zero and not at the view's corner.
    if (!depthTexture || !depthFramebuffer || depthTexture->Size() != view.pixels.size) {
        depthTexture = std::make_shared<Texture>(view.pixels.size, TextureOptions{TextureFormat::Depth});
        depthFramebuffer.emplace(*depthTexture);
    }
    device.BindFramebuffer(depthFramebuffer->Handle());
    device.SetViewport({{}, view.pixels.size});
    device.ClearDepth();
    for (const Batcher::Batch& batch : batcher.Batches()) {
        // Batches that write no depth would leave nothing here. The state is used as it is, since
        // this buffer has just been cleared.
        if (StateOf(batch).depthWrite) DrawBatch(batch, StateOf(batch));
    }
    builtIn.SetTexture(BuiltIn::CAMERA_DEPTH, depthTexture);
}

void ScenePass::Clear(const View& view, const Target& target) {
    const Camera& camera = *view.camera;
    // Forgetting the framebuffer does not clear its depth yet; the next batch that writes depth
    // does so in PrepareDepth.
    if (camera.clear != CameraClear::Nothing) std::erase(framebuffersWithDepth, target.framebuffer);
    if (camera.clear != CameraClear::Color) return;
    // Only a camera that draws into a texture keeps its background's alpha; elsewhere the result
    // is opaque.
    const Color color = camera.targetTexture ? camera.background : camera.background.WithAlpha(1);
    device.ClearColor(color, ScissorFor(view.pixels, {{}, target.size}));
}

RenderState ScenePass::PrepareDepth(RenderState state, const View& view, const Target& target) {
    // Looked up before the framebuffer is added. The first batch to write depth finds false,
    // clears, and keeps its state because it writes; the batches after it find true and may test.
    const bool inUse = std::ranges::count(framebuffersWithDepth, target.framebuffer) > 0;
    if (view.camera && !inUse && state.depthWrite) {
        device.ClearDepth();
        framebuffersWithDepth.push_back(target.framebuffer);
    }
    return DepthState(state, view, inUse);
}

RenderState ScenePass::DepthState(RenderState state, const View& view, bool depthInUse) {
    // Until something has written depth the buffer holds leftovers, so a batch that only tests
    // must not look at it. Without a camera, depth is off altogether.
    if (!view.camera || (!depthInUse && !state.depthWrite)) state.depthTest = state.depthWrite = false;
    return state;
}

void ScenePass::DrawBatch(const Batcher::Batch& batch, const RenderState& state) {
    const DrawItem& look = *batch.look;
    // Vertices of other programs are already in world space. All items of this batch have the same
    // matrix, so the first one's will do.
    if (look.program->NeedsObjectSpace()) builtIn.SetMatrix(BuiltIn::OBJECT_TO_WORLD, look.matrix);
    device.SetState(state);
    look.program->Use(builtIn, *look.material, look.texture);
    buffer.DrawTriangles(batch.firstIndex, batch.indexCount);
}
