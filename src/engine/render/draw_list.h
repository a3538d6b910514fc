#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/pipeline/view.h"

class Material;
class Mesh;
class Program;
class Renderer;
class Texture;

/// One submesh to draw. What it points to must stay as it is until the frame has been drawn.
struct Piece {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix;  ///< From the mesh to the world.
    /// Takes the place of the material's main texture.
    const Texture* texture = nullptr;
    /// Multiplies the vertex colours, so fading needs no new mesh.
    Color tint = Colors::WHITE;
    int submesh = 0;

    /// Asks the memory for what drawing it reads: at `depth` 0 its mesh and material, at 1 the mesh's vertices and
    /// submeshes, at 2 its triangles. See `WalkPrefetching`.
    void Prefetch(size_t depth) const;
};

/// A piece that will be drawn.
struct DrawItem : Piece {
    Program* program;
    PixelBox clip;
};

/// Collects what one camera, or the overlay pass, is to draw. Neighbours with materials that draw alike, the same
/// texture and the same clip rectangle merge into one draw, whatever their matrices and tints.
class DrawList {
public:
    /// A piece that is incomplete, fully transparent or out of sight costs nothing more.
    void Add(const Piece& piece);

    /// Cuts this renderer's further pieces to the upright box on the screen around `rect`, which lies in the xy
    /// plane of the space that `toWorld` leads from.
    void SetClip(Rect rect, const Mat4& toWorld = {});
    void ClearClip();

private:
    friend class ScenePass;

    /// An item's place in the drawing order. Members are compared in turn.
    struct Rank {
        bool transparent;
        int sortingOrder;
        int queue;
        float distance;
        size_t item;

        auto operator<=>(const Rank&) const = default;
    };

    /// Gathers what the view sees of `renderers`, and sorts the ranks.
    void Collect(const View& newView, std::span<Renderer* const> renderers);
    bool Shows(const Piece& piece, const Program& program) const;
    Rank RankOf(const Material& material);

    View view;
    Frustum wholeView, frustum;
    PixelBox clip;
    const Renderer* renderer = nullptr;
    std::optional<float> rendererDistance;
    std::vector<DrawItem> items;
    std::vector<Rank> ranks;
};
