/*
 * Bends a flat grid of vertices into a curling sheet and emits it as two-sided cells. A new time,
 * texture or UV rectangle marks the mesh dirty; OnPopulateMesh then lays the grid flat, finds the
 * fold for the current progress, rolls what lies beyond it and adds the faces. These steps pass
 * their results on through `vertices` and `normals`, so their order matters. The shadow, when
 * there is one, is placed roughly by SetTime and then on the fold by the rebuild.
 */
#include "player/transitions/page_flip.h"

#include <numbers>
#include <optional>

namespace BookPlayer::UI {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr int CELL_COLUMNS = PageFlip::COLUMNS - 1, CELL_ROWS = PageFlip::ROWS - 1;
// The fold turns between these angles, in radians, as the curl goes from 0 to 1, and slides left by `FOLD_SLIDE`.
constexpr float FOLD_ANGLE_START = -6.25f, FOLD_ANGLE_END = -4.5f;
constexpr float FOLD_SLIDE = -500;
// Lifted points grow by their height over this, as they would seen from that far.
constexpr float PERSPECTIVE_DISTANCE = 3000;
// The shadow's path while the mesh waits for its rebuild, and its offset from the fold once it is rebuilt.
constexpr Vec2 SHADOW_START{1000, -1000}, SHADOW_END{-1700, 900};
constexpr float SHADOW_TURN = -5, SHADOW_TURN_ON_FOLD = -7, SHADOW_DISTANCE = 200;

// Rows lie one after another: row 2, column 5 is 2 * 20 + 5 = 45. AddFace undoes this by division
// and remainder, so the two must change together.
int Index(int row, int column) {
    return row * PageFlip::COLUMNS + column;
}

}  // namespace

void PageFlip::SetTime(float value) {
    const float progress = Clamp01(value);
    // Compared after clamping, so writing 1.2 to a finished curl causes no rebuild.
    if (progress == time) return;
    time = progress;
    if (shadowTransform) {
        const float angle = Lerp(FOLD_ANGLE_START, FOLD_ANGLE_END, time);
        shadowTransform->SetLocalEuler({0, 0, angle * DEGREES_PER_RADIAN - 90 + SHADOW_TURN});
        shadowTransform->SetLocalPosition({Lerp(SHADOW_START, SHADOW_END, time), 1});
    }
    SetVerticesDirty();
}

void PageFlip::SetTexture(TexturePtr value) {
    if (value == m_Texture) return;
    m_Texture = std::move(value);
    SetVerticesDirty();
}

void PageFlip::SetUvRect(Rect value) {
    if (Assign(m_UVRect, value)) SetVerticesDirty();
}

void PageFlip::SetNativeSize() {
    const Texture* shown = MainTexture();
    if (!shown) return;
    Ui::RectTransform& rect = GetRectTransform();
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    // A 1024 by 768 texture with a UV rectangle of size 0.5 by 1 gives 512 by 768.
    rect.SetSizeDelta(glm::round(Vec2(shown->Size()) * m_UVRect.Size()));
}

const Texture* PageFlip::MainTexture() const {
    // Null leaves the material to sample white.
    return m_Texture.get();
}

void PageFlip::OnPopulateMesh(Mesh& mesh) {
    mesh.Clear();
    if (vertices.size() != VERTEX_COUNT || normals.size() != VERTEX_COUNT) {
        vertices.assign(VERTEX_COUNT, {});
        normals.assign(VERTEX_COUNT, {});
    }
    const Rect rect = GetRect();
    // Roll reads its flat positions from `vertices` and overwrites them; without this step it
    // would bend the previous bend again.
    LayFlat(rect);
    const Fold fold = FoldAt(time, rect.Size());
    const std::optional<Vec2> meanFoot = Roll(fold);
    if (shadowTransform) PlaceShadow(fold, meanFoot.value_or(Vec2()));
    AddCells(mesh, rect);
}

PageFlip::Fold PageFlip::FoldAt(float progress, Vec2 size) const {
    const float angle = Lerp(FOLD_ANGLE_START, FOLD_ANGLE_END, progress);
    const Vec3 point{Lerp(0.0f, FOLD_SLIDE, progress) - 0.6f * size.x, -0.75f * size.y, 0};
    return {point, glm::normalize(Vec3(std::cos(angle), std::sin(angle), 0)), angle};
}

void PageFlip::LayFlat(Rect rect) {
    const Vec2 step = rect.Size() / static_cast<float>(CELL_COLUMNS);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            vertices[Index(row, column)] = {rect.x + column * step.x, rect.y + row * step.y, 0};
            normals[Index(row, column)] = {0, 0, -1};
        }
    }
}

std::optional<Vec2> PageFlip::Roll(const Fold& fold) {
    Vec2 footSum;
    int rolled = 0;
    for (int i = 0; i < VERTEX_COUNT; ++i) {
        const Vec3 flat = vertices[i];
        const Vec3 foot = fold.point + fold.direction * glm::dot(flat - fold.point, fold.direction);
        const Vec3 toFold = foot - flat;
        // Vertices left of the fold stay flat, and so do those exactly on it, which keeps
        // `distance` above zero for the division below.
        if (toFold.x >= 0) continue;
        // The sheet winds over a cylinder whose axis lies along the fold, wider the further along the fold it is.
        const float radius = glm::length(foot - fold.point) / 10 + 10;
        const float distance = glm::length(toFold);
        // With the foot 500 along the fold the radius is 60 and half a turn is about 188.5 long. A
        // vertex 300 away spends 188.5 on the cylinder, which takes it to z -120, and the other
        // 111.5 runs on straight.
        const float arc = std::min(distance, radius * std::numbers::pi_v<float>);
        const Vec3 normal = toFold / distance;
        const float phi = -arc / radius;
        const Vec3 wound{foot.x + normal.x * radius * std::sin(phi), foot.y + normal.y * radius * std::sin(phi),
                         foot.z + radius * std::cos(phi) - radius};
        // Past half a turn the sheet runs on straight, back over itself.
        const Vec3 beyond = wound + normal * (distance - arc);
        const float lift = wound.z - foot.z;
        // The lift is zero or negative, so subtracting enlarges: a lift of -120 scales x and y by
        // 1.04 about the local origin.
        vertices[i] = {beyond.x - lift * beyond.x / PERSPECTIVE_DISTANCE,
                       beyond.y - lift * beyond.y / PERSPECTIVE_DISTANCE, beyond.z};
        // Points at the cylinder's axis: at the fold it equals the flat normal (0, 0, -1), and
        // after half a turn it has become (0, 0, 1).
        normals[i] = -glm::normalize(wound - Vec3(foot.x, foot.y, foot.z - radius));
        footSum += Vec2(foot);
        ++rolled;
    }
    if (rolled == 0) return std::nullopt;
    return footSum / static_cast<float>(rolled);
}

// Needs a shadow object, which the caller checks. The offset is the fold's direction turned a
// quarter clockwise, towards the side that rolls.
void PageFlip::PlaceShadow(const Fold& fold, Vec2 meanFoot) {
    shadowTransform->SetLocalEuler({0, 0, fold.angle * DEGREES_PER_RADIAN - 90 + SHADOW_TURN_ON_FOLD});
    shadowTransform->SetLocalPosition(
        {fold.direction.y * SHADOW_DISTANCE + meanFoot.x, meanFoot.y - fold.direction.x * SHADOW_DISTANCE, 1});
}

void PageFlip::AddCells(Mesh& mesh, Rect rect) const {
    for (int row = CELL_ROWS - 1; row >= 0; --row) {
        for (int column = 0; column < CELL_COLUMNS; ++column) {
            const int front[4] = {Index(row, column), Index(row + 1, column), Index(row + 1, column + 1),
                                  Index(row, column + 1)};
            const int back[4] = {front[0], front[3], front[2], front[1]};
            AddFace(mesh, front, rect, false);
            AddFace(mesh, back, rect, true);
        }
    }
}

void PageFlip::AddFace(Mesh& mesh, const int (&corners)[4], Rect rect, bool back) const {
    const Vec2 step = rect.Size() / static_cast<float>(CELL_COLUMNS);
    const int first = mesh.VertexCount();
    for (const int index : corners) {
        const int row = index / COLUMNS, column = index % COLUMNS;
        const Vec2 gridUv{static_cast<float>(column) / CELL_COLUMNS, static_cast<float>(row) / CELL_ROWS};
        // The position is the bent one, while `uv1` gives the place where the same vertex lay
        // flat. The two faces share no vertices, as their colours and normals differ.
        mesh.AddVertex({.position = vertices[index],
                        .color = back ? BACK_COLOR : FRONT_COLOR,
                        .uv0 = gridUv,
                        .uv1 = rect.Min() + Vec2(column, row) * step,
                        .normal = back ? -normals[index] : normals[index]});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace BookPlayer::UI
