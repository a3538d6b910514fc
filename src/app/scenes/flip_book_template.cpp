#include "app/scenes/flip_book_template.h"

#include "engine/audio/audio_clip.h"
#include "engine/collision/box_collider.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/packaged_art.h"
#include "player/render/layers.h"
#include "player/transitions/flipbook/book.h"
#include "player/transitions/flipbook/camera_control.h"
#include "player/transitions/flipbook/cover.h"

using FlipBook::Cover;

namespace {

// The room, in world units. The table top is at y = 0; the camera views frame the book from above and from the front.
constexpr Rect TABLE_TOP{-55, -38, 110, 70};
constexpr float TABLE_EDGE = 3;
constexpr float FLOOR_Y = -30;
constexpr Rect FLOOR{-250, -250, 500, 500};
constexpr float WALL_Z = 90;
constexpr Rect WALL{-250, -40, 500, 260};

/// The book lies this far above the table, at ten times its own units, its spine across the middle of the table.
constexpr Vec3 BOOK_PLACE{0, 0.25f, -2.9f};
constexpr float BOOK_SCALE = 10;
/// Bigger than the open book, so that its edges fade out on the table.
constexpr Vec2 COVER_SHADOW_SIZE{8.2f, 6.8f};
constexpr Vec2 PAGE_SHADOW_SIZE{7.9f, 7.9f};
/// Just above the highest the page block reaches, so that the shadow of a turning page lies on either stack.
constexpr float PAGE_SHADOW_Z = -0.55f;
/// Holds the whole book, open or closed, in the cover's units.
constexpr Vec3 BOOK_BOX_CENTRE{0, 0, -0.28f}, BOOK_BOX_SIZE{6.8f, 4.725f, 0.56f};

constexpr float CAMERA_FIELD_OF_VIEW = 45;
constexpr float CAMERA_FAR = 1000;
constexpr Color ROOM_CLEAR{0.18f, 0.16f, 0.15f, 1};

MaterialPtr Textured(std::string_view shader, std::string_view texture) {
    MaterialPtr material = Material::Create(shader);
    if (material && !texture.empty()) material->SetMainTexture(PackagedTexture(texture));
    return material;
}

/// A flat rectangle in the object's x-y plane, turned by `euler`.
MeshRenderer& AddPlane(SceneObject& parent, std::string name, Rect rect, Vec3 position, Vec3 euler,
                       const MaterialPtr& material) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    object.SetLocalEuler(euler);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Quad(rect));
    renderer.SetMaterial(material);
    return renderer;
}

void BuildRoom(SceneObject& object, FlipBook::Book& book) {
    SceneObject& room = object.AddChild("Room");
    book.defaultBackground = PackagedTexture("Textures/FlipBook/background");
    book.defaultFloor = PackagedTexture("Textures/FlipBook/floor");
    book.defaultTable = PackagedTexture("Textures/FlipBook/table");
    book.backgroundMaterial = Material::Create("FlipBook/Room");
    book.floorMaterial = Material::Create("FlipBook/Room");
    book.tableMaterial = Material::Create("FlipBook/Lit");
    // Lying flat: the picture's top is the far side.
    AddPlane(room, "Floor", FLOOR, {0, FLOOR_Y, 0}, {90, 0, 0}, book.floorMaterial);
    AddPlane(room, "Background", WALL, {0, 0, WALL_Z}, {0, 0, 0}, book.backgroundMaterial);
    AddPlane(room, "Table", TABLE_TOP, {0, 0, 0}, {90, 0, 0}, book.tableMaterial);
    AddPlane(room, "TableEdge", {TABLE_TOP.x, -TABLE_EDGE, TABLE_TOP.width, TABLE_EDGE}, {0, 0, TABLE_TOP.y}, {0, 0, 0},
             book.tableMaterial);
}

std::vector<MaterialPtr> CoverMaterials() {
    return {Textured("FlipBook/Lit", "Textures/FlipBook/cover_front"),
            Textured("FlipBook/Lit", "Textures/FlipBook/cover_back"),
            Textured("FlipBook/Lit", "Textures/FlipBook/cover_inside"),
            Textured("FlipBook/Lit", "Textures/FlipBook/cover_inside"),
            Textured("FlipBook/Lit", "Textures/FlipBook/binding")};
}

SceneObject& AddShadow(SceneObject& parent, std::string name, Vec2 size, std::string_view texture) {
    SceneObject& shadow = parent.AddChild(std::move(name));
    auto& renderer = shadow.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Quad({-size.x / 2, -size.y / 2, size.x, size.y}));
    renderer.SetMaterial(Textured("FlipBook/Shadow", texture));
    return shadow;
}

Cover& BuildCover(SceneObject& model, FlipBook::Book& book) {
    SceneObject& object = model.AddChild("Book");
    // The cover's thickness runs along its z, upward being -z: turned a quarter about x, it lies on the table.
    object.SetLocalEuler({90, 0, 0});
    auto& cover = object.AddComponent<Cover>();
    cover.coverMaterials = CoverMaterials();
    cover.pagesMaterials = {Textured("FlipBook/Lit", "Textures/FlipBook/page_side"), book.defaultLeftPage,
                            book.defaultRightPage};
    cover.flippingPageMaterials = {book.defaultLeftPage, book.defaultRightPage};
    cover.pagesGo = object.AddChild("Pages");
    cover.flippingPageGo = object.AddChild("FlippingPage");
    cover.leftPageGo = object.AddChild("LeftPage");
    cover.rightPageGo = object.AddChild("RightPage");

    SceneObject& coverShadow = AddShadow(object, "CoverShadow", COVER_SHADOW_SIZE, "Textures/FlipBook/shadow");
    coverShadow.GetComponent<MeshRenderer>()->SetEnabled(false);
    cover.coverShadow = coverShadow;
    SceneObject& pageShadow = AddShadow(object, "PageShadow", PAGE_SHADOW_SIZE, "Textures/FlipBook/page_shadow");
    pageShadow.SetLocalPosition({0, 0, PAGE_SHADOW_Z});
    cover.shadow = pageShadow;

    // A drag anywhere on the book may turn a page; a tap on the closed book opens it.
    object.AddComponent<BoxCollider>(BOOK_BOX_SIZE, BOOK_BOX_CENTRE);
    object.AddChild("Cover").AddComponent<BoxCollider>(BOOK_BOX_SIZE, BOOK_BOX_CENTRE);
    return cover;
}

/// A square of one unit in the x-z plane, facing up.
MeshPtr FlatSquare() {
    auto mesh = std::make_shared<Mesh>();
    const Vertex corners[4] = {{.position = {-0.5f, 0, -0.5f}, .uv0 = {0, 0}, .normal = {0, 1, 0}},
                               {.position = {-0.5f, 0, 0.5f}, .uv0 = {0, 1}, .normal = {0, 1, 0}},
                               {.position = {0.5f, 0, 0.5f}, .uv0 = {1, 1}, .normal = {0, 1, 0}},
                               {.position = {0.5f, 0, -0.5f}, .uv0 = {1, 0}, .normal = {0, 1, 0}}};
    mesh->AddQuad(corners);
    return mesh;
}

/// Sparkles that trail the free corner of a turning page, seen from above.
ParticleSystem& BuildParticles(SceneObject& model) {
    SceneObject& object = model.AddChild("FlipParticles");
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.main = {.maxParticles = 60,
                      .duration = 1,
                      .looping = true,
                      .startLifetime = 0.6f,
                      .startSpeed = 0.3f,
                      .startSize = 0.12f,
                      .startColor = {1, 0.95f, 0.75f, 1}};
    particles.emission.rateOverTime = 40;
    particles.emission.enabled = false;
    particles.shape.kind = EmissionShape::Kind::Box;
    particles.shape.boxSize = {0.1f, 0.05f, Cover::PAGE_HEIGHT};
    particles.colorOverLifetime = {.enabled = true, .color = {.alphaKeys = {{1, 0}, {0, 1}}}};
    // Lying flat, so that they show from above.
    auto& renderer = object.AddComponent<ParticleRenderer>();
    renderer.SetMesh(FlatSquare());
    renderer.SetMaterial(Textured("BookPlayer/ParticlesAdditive", "Textures/default_particle"));
    return particles;
}

FlipBook::CameraControl& BuildCameraRig(SceneObject& object, Cover& cover) {
    SceneObject& rig = object.AddChild("CameraRig");
    auto& control = rig.AddComponent<FlipBook::CameraControl>();
    SceneObject& wrapper = rig.AddChild("Wrapper");
    SceneObject& rotator = wrapper.AddChild("Rotator");
    SceneObject& cameraObject = rotator.AddChild("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = CAMERA_FIELD_OF_VIEW;
    camera.farClip = CAMERA_FAR;
    camera.background = ROOM_CLEAR;
    // The HUD and the popups lie in the same world but have cameras of their own: seen from the book, their buttons
    // would stand in the room.
    camera.cullingMask = BookPlayer::Constants::Layer::Mask(BookPlayer::Constants::Layer::Default);
    control.cover = cover;
    control.cameraWrapper = wrapper;
    control.rotator = rotator;
    control.cameraTransform = cameraObject;
    control.rayCamera = camera;
    return control;
}

}  // namespace

FlipBook::Book& BuildFlipBook(SceneObject& object) {
    auto& book = object.AddComponent<FlipBook::Book>();
    book.defaultLeftPage = Textured("FlipBook/Page", "Textures/FlipBook/paper");
    book.defaultRightPage = Textured("FlipBook/Page", "Textures/FlipBook/paper");
    BuildRoom(object, book);
    SceneObject& model = object.AddChild("BookModel");
    model.SetLocalPosition(BOOK_PLACE);
    model.SetLocalScale(Vec3(BOOK_SCALE));
    Cover& cover = BuildCover(model, book);
    book.cover = cover;
    book.flipParticles = BuildParticles(model);
    book.pageFlipSound = AudioClip::Packaged("page_turn");
    book.cameraControl = BuildCameraRig(object, cover);
    return book;
}
