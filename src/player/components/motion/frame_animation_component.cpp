/*
 * Loads the frames of a record up front and shows one by refilling a single mesh in place.
 * CreateMesh reads and checks them, then builds the mesh from the default one; SetCurrentFrame
 * later swaps geometry, colours, materials and collider together. Reset goes back to the default
 * frame through the same method. `currentFrame` tells SetCurrentFrame what is already shown, and
 * with an empty `frames` it does nothing.
 */
#include "player/components/motion/frame_animation_component.h"

#include "engine/collision/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/values/data_error.h"
#include "player/components/trigger_collider.h"
#include "player/player.h"
#include "player/render/material_pool.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {
namespace {

template <class T>
std::vector<T> ToVector(const Array<T>& values) {
    return {values.begin(), values.end()};
}

/// Fills `mesh` with the geometry of `frame`: positions, both coordinate sets and each submesh's triangles.
void Fill(Mesh& mesh, const FrameAnimationComponent::Frame& frame, bool bothFaces) {
    mesh.Clear();
    mesh.SetPositions(frame.vertices);
    mesh.SetUv0(frame.uv);
    mesh.SetUv1(frame.uv2);
    mesh.SetSubmeshCount(std::max<int>(1, static_cast<int>(frame.indices.size())));
    for (size_t k = 0; k < frame.indices.size(); ++k) {
        mesh.SetTriangles(bothFaces ? FacingBothWays(frame.indices[k]) : frame.indices[k], static_cast<int>(k));
    }
}

/// Whether every triangle of `frame` names one of its vertices.
bool IndicesFit(const FrameAnimationComponent::Frame& frame) {
    for (const std::vector<int>& triangles : frame.indices) {
        for (int index : triangles) {
            if (index < 0 || index >= static_cast<int>(frame.vertices.size())) return false;
        }
    }
    return true;
}

}  // namespace

void FrameAnimationComponent::CreateMesh() {
    const std::string shader = GetShaderName(data);
    if (!data["frames"].Is<List>()) return;
    defaultOpacity = data.GetFloat("opacity", 1);
    color = data.GetColor32("color", Colors::WHITE, defaultOpacity);
    const List records = data.Get<List>("frames");
    // With 5 frames a default of 9 becomes 4. The inner max keeps the upper bound at 0 for an
    // empty list, since std::clamp needs its bounds in order.
    defaultFrame = std::clamp(data.Get<int>("default_frame", 0), 0, std::max(0, static_cast<int>(records.size()) - 1));
    MaterialPool* pool = Player::Instance() ? Player::Instance()->materialPool.Get() : nullptr;
    for (const Value& entry : records) {
        const Table record = entry.As<Table>("frames");
        Frame& frame = frames.emplace_back();
        for (const Value& each : record.Get<List>("materials")) {
            const Table material = each.As<Table>("materials");
            const Value& second = material["key2"];
            // Without a pool or a node the entry is null, which still keeps one entry per authored
            // material.
            frame.materials.push_back(
                pool && node ? pool->Register(
                                   *node, shader, material.Get<std::string_view>("key"),
                                   second.Is<std::string_view>() ? std::optional(second.Text()) : std::nullopt, nullptr)
                             : nullptr);
        }
        frame.indices = ReadIndices(record);
        frame.vertices = ToVector(record.Get<Vec3Array>("vertices"));
        frame.uv = ToVector(record.Get<Vec2Array>("uv0"));
        frame.uv2 = ToVector(record.Get<Vec2Array>("uv1", Vec2Array()));
        // The frame is already in the list here, so its index is size() - 1. Checking at load lets
        // SetCurrentFrame fill the mesh without checking again.
        if (!IndicesFit(frame)) {
            throw DataError(fmt::format("frame {} names a vertex that it does not have at {}", frames.size() - 1,
                                        node ? node->Path() : Object().Name()));
        }
    }
    if (frames.empty()) return;
    const Frame& shown = frames[defaultFrame];
    mesh = std::make_shared<Mesh>();
    // The drawn mesh takes the triangles as they are; only the collider's mesh gets the doubled
    // ones.
    Fill(*mesh, shown, false);
    colors.assign(shown.vertices.size(), color);
    WriteColors();
    materials = shown.materials;
}

int FrameAnimationComponent::TotalFrames() const {
    return frames.empty() ? 1 : static_cast<int>(frames.size());
}

void FrameAnimationComponent::SetCurrentFrame(int value) {
    if (frames.empty()) return;
    const int f = std::clamp(value, 0, static_cast<int>(frames.size()) - 1);
    // A missing mesh stops the change before `currentFrame` is touched.
    if (f == currentFrame || !mesh) return;
    currentFrame = f;
    const Frame& frame = frames[f];
    Fill(*mesh, frame, false);
    // New entries take the base colour, whose alpha is the node's current one.
    colors.resize(frame.vertices.size(), color);
    // Fill clears the mesh and sets no colours, so they are written again once there is one per
    // vertex. Going from 4 vertices to 6, the first 4 keep theirs.
    WriteColors();
    // A frame without materials leaves the renderer's current ones in place.
    if (!frame.materials.empty() && meshRenderer) meshRenderer->SetMaterials(frame.materials);
    if (meshCollider && colliderMesh) {
        FillColliderMesh(frame);
        if (auto* collider = dynamic_cast<MeshCollider*>(meshCollider.Get())) collider->SetMesh(colliderMesh);
    }
    if (triggerCollider) triggerCollider->ResetCollider();
}

void FrameAnimationComponent::FillColliderMesh(const Frame& frame) {
    Fill(*colliderMesh, frame, true);
}

void FrameAnimationComponent::CreateColliderMesh() {
    if (frames.empty() || colliderMesh) return;
    colliderMesh = std::make_shared<Mesh>();
    // Before the first reset `currentFrame` is -1, which clamps to frame 0; the frame change at
    // that reset refills this mesh if there is a collider.
    FillColliderMesh(frames[std::clamp(currentFrame, 0, static_cast<int>(frames.size()) - 1)]);
}

void FrameAnimationComponent::Reset() {
    MeshComponent::Reset();
    // On the first reset -1 matches no frame, so the default one gets filled in; later this does
    // nothing if the default is already shown.
    SetCurrentFrame(defaultFrame);
}

void FrameAnimationComponent::OnDestroy() {
    MeshComponent::OnDestroy();
    frames.clear();
}

}  // namespace BookPlayer::Components
