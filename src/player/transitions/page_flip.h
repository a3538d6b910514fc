#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace BookPlayer::UI {

/// One sheet of paper curling over a cylinder, drawn in its rectangle as a grid of `COLUMNS` by `ROWS` vertices.
/// `Time` moves the fold from the bottom left corner across the sheet. Each cell has a front face, which shows the
/// texture, and a back face, which shows the paper's back; the vertex colours tell the two apart for the shader.
class PageFlip final : public Ui::Graphic {
public:
    static constexpr int COLUMNS = 20, ROWS = 20;
    static constexpr int VERTEX_COUNT = COLUMNS * ROWS;
    /// Of the front and back faces: the shader reads blue 0 as the front and the alpha of the back as its show-through.
    static constexpr Color32 FRONT_COLOR{255, 255, 0, 255}, BACK_COLOR{255, 255, 204, 51};

    /// The curl's progress from 0 to 1. Writing the current value changes nothing.
    float Time() const { return time; }
    void SetTime(float value);

    const TexturePtr& GetTexture() const { return m_Texture; }
    void SetTexture(TexturePtr value);
    Rect UvRect() const { return m_UVRect; }
    void SetUvRect(Rect value);
    /// Gives the rectangle the texture's size, as far as `UvRect` shows it. Nothing without a texture.
    void SetNativeSize();

    const Texture* MainTexture() const override;

    /// The bent grid of the last rebuild, row by row from the bottom, each row from the left.
    std::vector<Vec3> vertices, normals;
    /// The sheet's shadow, which follows the fold; may be null.
    Ref<SceneObject> shadowTransform;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    /// Where the fold lies: a point on it and its direction.
    struct Fold {
        Vec3 point, direction;
        float angle;
    };

    Fold FoldAt(float progress, Vec2 size) const;
    void LayFlat(Rect rect);
    /// Rolls the vertices beyond the fold and gives the mean foot of those rolled, if any was.
    std::optional<Vec2> Roll(const Fold& fold);
    void PlaceShadow(const Fold& fold, Vec2 meanFoot);
    void AddCells(Mesh& mesh, Rect rect) const;
    void AddFace(Mesh& mesh, const int (&corners)[4], Rect rect, bool back) const;

    TexturePtr m_Texture;
    Rect m_UVRect{0, 0, 1, 1};
    float time = 0;
};

}  // namespace BookPlayer::UI
