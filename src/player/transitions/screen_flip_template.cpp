#include "player/transitions/screen_flip_template.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/render/layers.h"
#include "player/transitions/page_flip.h"
#include "player/transitions/screen_flip.h"

namespace BookPlayer::UI {

namespace {

using Constants::Layer;

/// Above every camera of a book.
constexpr float CAMERA_DEPTH = 1000;
/// The sheet's roll comes toward the camera by up to about twice its widest radius, which stays well within this.
constexpr float PLANE_DISTANCE = 2000;
/// Across the fold and along it, in canvas units: long enough to cross the screen at any angle.
constexpr Vec2 SHADOW_SIZE{400, 6000};
constexpr uint8_t SHADOW_ALPHA = 110;
constexpr int SHADOW_TEXELS = 64;

SceneObject& Stretched(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLayer(Layer::ScreenFlip);
    child.AddComponent<Ui::RectTransform>().SetPivot({0.5f, 0.5f}).Stretch();
    return child;
}

/// Darkest at the fold, on its left edge, and gone by the right one.
TexturePtr ShadowTexture() {
    Bitmap bitmap({SHADOW_TEXELS, 1});
    for (int x = 0; x < SHADOW_TEXELS; ++x) {
        const float fade = 1 - static_cast<float>(x) / (SHADOW_TEXELS - 1);
        bitmap.At(x, 0) = {0, 0, 0, static_cast<uint8_t>(SHADOW_ALPHA * fade * fade)};
    }
    return Texture::Create(bitmap);
}

PageFlip& AddSheet(SceneObject& layer, const MaterialPtr& shadowMaterial) {
    SceneObject& sheetObject = Stretched(layer, "Sheet");
    auto& sheet = sheetObject.AddComponent<PageFlip>();
    sheet.SetMaterial(Material::Create("BookPlayer/PageCurl"));
    sheet.SetRaycastTarget(false);
    SceneObject& shadow = sheetObject.AddChild("Shadow");
    shadow.SetLayer(Layer::ScreenFlip);
    shadow.AddComponent<Ui::RectTransform>().SetPivot({0.5f, 0.5f}).SetSize(SHADOW_SIZE);
    auto& shadowImage = shadow.AddComponent<Ui::RawImage>();
    shadowImage.SetMaterial(shadowMaterial);
    shadowImage.SetTexture(shadowMaterial ? shadowMaterial->MainTexture() : nullptr);
    shadowImage.SetRaycastTarget(false);
    sheet.shadowTransform = shadow;
    return sheet;
}

}  // namespace

ScreenFlip& BuildScreenFlip(SceneObject& object, std::shared_ptr<AudioClip> pageSound) {
    auto& flip = object.AddComponent<ScreenFlip>();
    SceneObject& cameraObject = object.AddChild("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.depth = CAMERA_DEPTH;
    camera.clear = CameraClear::Depth;
    camera.cullingMask = Layer::Mask(Layer::ScreenFlip);
    camera.farClip = 2 * PLANE_DISTANCE;
    cameraObject.SetActive(false);
    flip.renderCamera = camera;

    SceneObject& canvasObject = object.AddChild("Canvas");
    canvasObject.SetLayer(Layer::ScreenFlip);
    auto& canvas = canvasObject.AddComponent<Ui::Canvas>();
    canvas.SetCamera(&camera);
    canvas.planeDistance = PLANE_DISTANCE;

    // The shadow lies behind its sheet, which keeps it off the sheet and on the page uncovered beside it.
    MaterialPtr shadowMaterial = Material::Create("BookPlayer/Default");
    if (shadowMaterial) shadowMaterial->SetMainTexture(ShadowTexture());

    SceneObject& forwardLayer = Stretched(canvasObject, "Forward");
    flip.forward = AddSheet(forwardLayer, shadowMaterial);
    forwardLayer.SetActive(false);

    SceneObject& backwardLayer = Stretched(canvasObject, "Backward");
    auto& image = Stretched(backwardLayer, "OldPage").AddComponent<Ui::RawImage>();
    image.SetRaycastTarget(false);
    flip.backwardImage = image;
    flip.backward = AddSheet(backwardLayer, shadowMaterial);
    backwardLayer.SetActive(false);

    auto& sound = object.AddChild("PageSound").AddComponent<AudioSource>();
    sound.SetClip(std::move(pageSound));
    flip.flipSound = sound;
    return flip;
}

}  // namespace BookPlayer::UI
