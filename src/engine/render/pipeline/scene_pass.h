#pragma once

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/pipeline/batcher.h"
#include "engine/render/pipeline/target.h"
#include "engine/render/render_state.h"
#include "engine/render/shader_values.h"

/// Draws what one view sees. Its buffers are kept from pass to pass, so a steady frame allocates nothing.
///
/// Most pages write no depth at all. A depth buffer is therefore neither cleared nor tested until the first draw
/// that writes to it.
class ScenePass {
public:
    ScenePass();

    void BeginFrame() { framebuffersWithDepth.clear(); }
    void Draw(const View& view, const Target& target, std::span<Renderer* const> renderers);
    /// Makes every draw call that `Draw` would, each with the same state, but writes and clears no pixel. Gives the
    /// number of draws.
    size_t Rehearse(const View& view, const Target& target, std::span<Renderer* const> renderers);
    /// The same for the materials of pieces that no renderer gives yet, each drawn with its texture on a quad.
    size_t Rehearse(const View& view, const Target& target, std::span<const Piece> looks);

private:
    void Gather(const View& view, std::span<Renderer* const> renderers);
    void DescribeView(const View& view);
    bool WantsDepthTexture(const View& view) const;
    void DrawDepthTexture(const View& view);
    void Clear(const View& view, const Target& target);
    RenderState PrepareDepth(RenderState state, const View& view, const Target& target);
    static RenderState DepthState(RenderState state, const View& view, bool depthInUse);
    size_t DrawUnseen(const View& view, const Target& target, bool depthInUse);
    void DrawBatch(const Batcher::Batch& batch, const RenderState& state);

    Device& device;
    DrawList list;
    Batcher batcher;
    StreamBuffer buffer;
    ShaderValues builtIn;
    std::vector<unsigned> framebuffersWithDepth;
    TexturePtr depthTexture;
    std::optional<Framebuffer> depthFramebuffer;
    /// What rehearsed materials are drawn on, and their draws.
    MeshPtr quad;
    std::vector<DrawItem> rehearsed;
};
