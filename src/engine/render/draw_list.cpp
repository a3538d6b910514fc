#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace {

/// The lines at the start of a renderer, which hold what its kind points to.
constexpr size_t RENDERER_BYTES = 128;

bool IsComplete(const Piece& piece) {
    return piece.mesh && piece.material && piece.submesh >= 0 && piece.submesh < piece.mesh->SubmeshCount() &&
           !piece.mesh->Triangles(piece.submesh).empty();
}

bool IsFadedOut(const Piece& piece) {
    const Blend blend = piece.material->GetShader().State().blend;
    if (blend != Blend::Alpha && blend != Blend::Additive) return false;
    const Mesh::Submesh& submesh = piece.mesh->GetSubmesh(piece.submesh);
    const auto used = piece.mesh->Vertices().first(submesh.endVertex).subspan(submesh.firstVertex);
    return piece.tint.a <= 0 || std::ranges::all_of(used, [](const Vertex& vertex) { return vertex.color.a == 0; });
}

bool Sees(const View& view, const Renderer& renderer) {
    return view.camera ? !renderer.IsOverlay() && renderer.IsSeenBy(*view.camera) : renderer.IsOverlay();
}

}  // namespace

void DrawList::Add(const Piece& piece) {
    if (!IsComplete(piece) || clip.Empty()) return;
    Program* program = piece.material->GetProgram();
    if (!program || !Shows(piece, *program)) return;
    ranks.push_back(RankOf(*piece.material));
    items.push_back({piece, program, clip});
}

void DrawList::SetClip(Rect rect, const Mat4& toWorld) {
    clip = view.Cover(rect, toWorld);
    frustum = Frustum(view, clip);
}

void DrawList::ClearClip() {
    clip = view.pixels;
    frustum = wholeView;
}

void DrawList::Collect(const View& newView, std::span<Renderer* const> renderers) {
    view = newView;
    wholeView = Frustum(view, view.pixels);
    items.clear();
    ranks.clear();
    // A frame walks thousands of renderers whose objects, meshes and materials lie apart, and waiting for each in
    // turn took a large page most of its frame.
    const auto prefetch = [&](size_t index, size_t depth) {
        const Renderer* ahead = renderers[index];
        if (!ahead) return;
        if (depth == 0) {
            Prefetch(ahead, RENDERER_BYTES);
        } else {
            ahead->Prefetch(depth - 1);
        }
    };
    WalkPrefetching(renderers.size(), 3, prefetch, [&](size_t index) {
        Renderer* each = renderers[index];
        if (!each || !Sees(view, *each)) return;
        renderer = each;
        rendererDistance.reset();
        ClearClip();
        Guarded([&] { each->Submit(*this); });
    });
    std::sort(ranks.begin(), ranks.end());
}

void Piece::Prefetch(size_t depth) const {
    if (depth == 0) {
        ::Prefetch(mesh);
        ::Prefetch(material);
    } else if (depth == 1) {
        mesh->Prefetch();
    } else {
        const std::span<const int> triangles = mesh->Triangles(submesh);
        ::Prefetch(triangles.data(), triangles.size_bytes());
    }
}

bool DrawList::Shows(const Piece& piece, const Program& program) const {
    if (program.ReadsVertexColor() && IsFadedOut(piece)) return false;
    // A shader that places vertices by itself may move them out of the mesh's bounds.
    return program.NeedsObjectSpace() || frustum.Touches(TransformBounds(piece.matrix, piece.mesh->GetBounds()));
}

DrawList::Rank DrawList::RankOf(const Material& material) {
    if (!rendererDistance) rendererDistance = view.SortingDistance(renderer->WorldBounds().center);
    const int queue = renderer->KeepsOrder() ? RenderQueue::TRANSPARENT : material.Queue();
    const bool transparent = queue > RenderQueue::LAST_OPAQUE;
    // Opaque things go from near to far, so that the depth test saves the work for what they hide.
    return {transparent, renderer->SortingOrder(), queue, transparent ? -*rendererDistance : *rendererDistance,
            items.size()};
}
