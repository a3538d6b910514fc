/*
 * Gives render tests a scene whose result can be read as pixels: add quads, step a frame, look at
 * colours. Quads without a material of their own share `sprite`, so changing it changes them all.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/engine_test.h"
#include "support/pixels.h"

/// A screen of 320 x 240 with a black camera whose world units are its pixels.
class RenderTest : public EngineTest {
public:
    static constexpr Vec2 CENTER{160, 120};
    static constexpr Rect WHOLE{0, 0, 320, 240};

    static Camera& AddCamera() {
        Camera& added = SceneObject::Create().AddComponent<Camera>();
        added.orthographic = true;
        // This is half the visible height: 120 shows 240 units on 240 pixels. Centred on (160,
        // 120), the view has world (0, 0) at its lower left corner.
        added.orthographicSize = CENTER.y;
        added.Object().SetPosition({CENTER, -100});
        return added;
    }

    MeshRenderer& AddQuad(Rect rect, Color color, MaterialPtr material = nullptr, float z = 0) {
        MeshRenderer& quad = SceneObject::Create().AddComponent<MeshRenderer>();
        quad.Object().SetPosition({rect.Center(), z});
        // The mesh is centred on its object: {0, 0, 20, 10} puts the object at (10, 5) and the
        // vertices at ±10 and ±5.
        quad.SetMesh(Mesh::Quad(Rect::Between(-rect.Size() / 2.0f, rect.Size() / 2.0f), color));
        quad.SetMaterial(material ? material : sprite);
        return quad;
    }

    MaterialPtr Showing(TexturePtr texture) const {
        MaterialPtr material = sprite->Clone();
        material->SetMainTexture(std::move(texture));
        return material;
    }

    /// Draws a frame and reads one pixel of it.
    Color32 Drawn(Vec2 point = CENTER) {
        Step();
        return PixelAt(point);
    }

    static const DrawStatistics& Statistics() { return Service<RenderSystem>().Statistics(); }

    Camera& camera = AddCamera();
    MaterialPtr sprite = Material::Create("Engine/Sprite");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}
