#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/gl/pixel_box.h"
#include "engine/render/image/bitmap.h"
#include "engine/render/render_state.h"
#include "engine/render/spare_textures.h"

/// The OpenGL context's state. Every change goes through here, so that what is set already is never set again: on a
/// software rasteriser changes cost far more than draws. The context goes with the device, so what outlives it has
/// nothing left to free.
class Device : public Tracked {
public:
    /// The number of textures that one program may read.
    static constexpr int TEXTURE_UNITS = 15;
    static constexpr unsigned WINDOW_FRAMEBUFFER = 0;

    Device();

    const std::string& Name() const { return name; }
    bool IsSoftware() const;
    int MaxTextureSide() const { return maxTextureSide; }

    void BindFramebuffer(unsigned handle);
    void SetViewport(PixelBox box);
    void SetScissor(std::optional<PixelBox> box);
    void SetState(const RenderState& wanted);
    void UseProgram(unsigned handle);
    /// The handle 0 stands for a white texture.
    void BindTexture(int unit, unsigned handle);
    /// Makes a texture the one that `glTex...` calls work on, and leaves those bound for drawing alone.
    void Edit(unsigned texture);

    void ClearColor(Color color, std::optional<PixelBox> box = {});
    void ClearDepth();
    Bitmap ReadPixels(unsigned source, PixelBox box);
    /// Copies colours between framebuffers of one size, resolving samples.
    void Copy(unsigned from, unsigned to, IntVec2 size);

    void DeleteTexture(unsigned handle);
    /// Keeps a texture that nothing refers to any more among the spares, which may delete others.
    void RetireTexture(unsigned handle, const TextureShape& shape);
    /// A spare texture of that shape, or 0 when there is none.
    unsigned TakeSpareTexture(const TextureShape& shape) { return spareTextures.Take(shape); }
    size_t SpareTextureBytes() const { return spareTextures.Bytes(); }
    void DeleteFramebuffer(unsigned handle);
    void DeleteProgram(unsigned handle);

    DrawStatistics statistics;
    int liveTextures = 0;

private:
    static constexpr int EDITING_UNIT = TEXTURE_UNITS;

    template <class Value>
    bool Change(Value& current, const Value& wanted);
    void Activate(int unit);

    std::string name;
    int maxTextureSide = 0;
    unsigned white = 0;

    unsigned framebuffer = WINDOW_FRAMEBUFFER, program = 0;
    PixelBox viewport;
    std::optional<PixelBox> scissor;
    RenderState state{.blend = Blend::Off, .depthTest = false, .depthWrite = true};
    std::array<unsigned, TEXTURE_UNITS> textures{};
    int activeUnit = 0;
    SpareTextures spareTextures;
};
