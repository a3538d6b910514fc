/*
 * Turns a list of authored points into straight segments that can be sampled by distance, and
 * draws them as a ribbon. Initialize reads the record and hands over to Prepare, which smooths the
 * points, measures the segments, then makes the mesh and the renderer. Each segment keeps the
 * running length at its end, and GetPointAt searches those lengths. The ribbon is made from the
 * same segments, so they have to be complete before a mesh is asked for.
 */
#include "player/components/motion/curve_path_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "foundation/values/data_error.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {
namespace {

/// Each pass of corner cutting puts two points on every segment, a quarter of the way from either end.
constexpr float NEAR_CUT = 0.25f, FAR_CUT = 0.75f;

}  // namespace

Vec3 CurvePathComponent::Curve::GetPointAt(float t) const {
    return start + (end - start) * Clamp01(t);
}

void CurvePathComponent::Initialize() {
    closed = data.Get<bool>("closed");
    localMode = data.Get<bool>("localMode");
    smoothness = data.GetInt("smooth");
    if (!data["vertexes"].Is<List>()) {
        throw DataError(fmt::format("a curve path has no \"vertexes\" at {}", node ? node->Path() : Object().Name()));
    }
    vertexes.clear();
    for (const Value& point : data.Get<List>("vertexes")) vertexes.push_back(point.As<Vec3>("vertexes"));
    // The ribbon only shows where the path runs to those who author it: it is drawn fully transparent.
    color = Color32{0, 0, 0, 0};
    // MakeSmoothCurve returns the authored points uncut while this is set, so it is cleared before
    // Prepare runs.
    isSmoothed = false;
    Prepare();
}

void CurvePathComponent::Prepare() {
    const std::vector<Vec3> points = MakeSmoothCurve();
    totalLength = 0;
    curves.clear();
    // Written as k + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const float length = glm::length(points[k + 1] - points[k]);
        curves.push_back({points[k], points[k + 1], length, totalLength + length});
        totalLength += length;
    }
    isSmoothed = true;
    CreateMesh();
    CreateRenderer();
}

std::vector<Vec3> CurvePathComponent::MakeSmoothCurve() const {
    // A path of no points has no ends to keep, nor corners to cut.
    if (isSmoothed || smoothness < 2 || vertexes.empty()) return vertexes;
    std::vector<Vec3> list = vertexes;
    for (int pass = 0; pass < smoothness - 1; ++pass) {
        // The check comes before the pass: 49,999 points are still cut, 50,000 are not.
        if (pass == MAX_PASSES || list.size() * 2 + 1 > MAX_POINTS) {
            Log::Warning("The curve path at {} asks for {} passes of smoothing; it stops after {}",
                         node ? node->Path() : Object().Name(), smoothness - 1, pass);
            break;
        }
        std::vector<Vec3> out;
        out.reserve(list.size() * 2 + 1);
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            // Between 0 and 8 this gives 2 and 6, and the corner itself is dropped. An open path
            // of 4 points goes to 6, then to 10.
            out.push_back(list[k] + (list[k + 1] - list[k]) * NEAR_CUT);
            out.push_back(list[k] + (list[k + 1] - list[k]) * FAR_CUT);
        }
        if (closed) out.push_back(list.front());
        list = std::move(out);
    }
    // An open path keeps its ends where they were authored.
    if (!closed) {
        list.insert(list.begin(), vertexes.front());
        list.push_back(vertexes.back());
    }
    return list;
}

Vec3 CurvePathComponent::GetPointAt(float d) const {
    d = std::clamp(d, 0.0f, totalLength);
    for (const Curve& curve : curves) {
        // Segments of length 3 and 4 end at 3 and 7; distance 5 skips the first and lands at 1 -
        // (7 - 5) / 4 = 0.5 of the second. A segment without length gives its end, which avoids
        // dividing by zero.
        if (curve.curveLength < d) continue;
        return curve.GetPointAt(curve.length > 0 ? 1 - (curve.curveLength - d) / curve.length : 1);
    }
    return curves.empty() ? Vec3() : curves.back().end;
}

Vec3 CurvePathComponent::GetPointAtWithZeroOffset(float d) const {
    return curves.empty() ? Vec3() : GetPointAt(d) - curves.front().start;
}

void CurvePathComponent::CreateMesh() {
    materials.assign(1, Material::Create("BookPlayer/" + GetShaderName(data)));
    if (!curves.empty()) mesh = GetMeshWithOffset(curves.front().start);
}

MeshPtr CurvePathComponent::GetMeshWithOffset(Vec3 startPoint) const {
    if (curves.empty()) return nullptr;
    const Vec3 w{RIBBON_HALF_WIDTH, RIBBON_HALF_WIDTH, 0};
    const Vec3 offset = startPoint - curves.front().start;
    std::vector<Vec3> positions;
    std::vector<int> triangles;
    for (const Curve& curve : curves) {
        const int first = static_cast<int>(positions.size());
        // The corners are moved along the same diagonal for every segment, so a segment's end
        // corners coincide with the next one's start corners. Vertices are not shared: the third
        // segment's begin at 8.
        positions.insert(positions.end(), {curve.start - w + offset, curve.start + w + offset, curve.end - w + offset,
                                           curve.end + w + offset});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    auto ribbon = std::make_shared<Mesh>();
    ribbon->SetPositions(positions);
    ribbon->SetColors(std::vector<Color32>(positions.size(), color));
    ribbon->SetTriangles(triangles);
    return ribbon;
}

}  // namespace BookPlayer::Components
