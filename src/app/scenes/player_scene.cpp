#include "app/scenes/player_scene.h"

#include "app/scenes/ar_floor_template.h"
#include "app/scenes/flip_book_template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "player/hud/hud.h"
#include "player/hud/hud_template.h"
#include "player/hud/popup_canvas.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/minigames/board_template.h"
#include "player/player.h"
#include "player/render/layers.h"
#include "player/render/material_pool.h"
#include "player/store_binding.h"
#include "player/transitions/screen_flip.h"
#include "player/transitions/screen_flip_template.h"

namespace {

using namespace BookPlayer;

constexpr const char* FONTS[] = {"Andika", "Comfortaa"};
/// The three HUDs stack in this order over the book, the screen flip and each other.
constexpr int HUD_ORDER = 100, POPUP_HUD_ORDER = 300, FULL_SCREEN_POPUP_HUD_ORDER = 400;
/// The popup's backdrop dims the page by this much once it has faded in.
constexpr Color BACKDROP = Colors::BLACK.WithAlpha(0.6f);
/// The popup window in canvas units, which the game boards fill.
constexpr Vec2 POPUP_WINDOW{1800, 1300};
/// Above and in front of the floor's middle, looking down at it.
constexpr Vec3 AR_CAMERA_PLACE{0, 8, -12};
constexpr float AR_CAMERA_PITCH = 33.7f, AR_CAMERA_FIELD_OF_VIEW = 60;
constexpr Color AR_CAMERA_CLEAR{0.55f, 0.75f, 0.9f, 1};

std::vector<const Font*> BookFonts() {
    std::vector<const Font*> fonts;
    for (const char* name : FONTS) {
        if (const Font* font = Font::Find(name)) fonts.push_back(font);
    }
    return fonts;
}

HUD& AddHud(SceneObject& player, std::string name, int sortingOrder) {
    HUD& hud = BuildHud(player.AddChild(std::move(name)), BookFonts());
    hud.player = player.GetComponent<Player>();
    if (hud.canvas) hud.canvas->SetSortingOrder(sortingOrder);
    return hud;
}

/// A canvas that the popup's camera takes over while a popup shows.
Ui::Canvas& AddPopupLayer(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& canvas = object.AddComponent<Ui::Canvas>();
    object.SetActive(false);
    return canvas;
}

SceneObject& AddBoard(Ui::RectTransform& window, std::string name) {
    SceneObject& board = window.Object().AddChild(std::move(name));
    board.AddComponent<Ui::RectTransform>().SetPivot({0.5f, 0.5f}).Stretch();
    return board;
}

void AddPopupCanvas(SceneObject& playerObject, Player& player) {
    SceneObject& object = playerObject.AddChild("PopupCanvas");
    auto& popupCanvas = object.AddComponent<PopupCanvas>();
    Ui::Canvas& fadeCanvas = AddPopupLayer(object, "Backdrop");
    fadeCanvas.SetSortingOrder(PopupCanvas::BACKDROP_ORDER);
    popupCanvas.fadeCanvas = fadeCanvas;
    SceneObject& backdrop = fadeCanvas.Object().AddChild("Dim");
    backdrop.AddComponent<Ui::RectTransform>().SetPivot({0.5f, 0.5f}).Stretch();
    backdrop.AddComponent<Ui::Image>().SetColor(BACKDROP);
    popupCanvas.fade = backdrop.AddComponent<Ui::CanvasGroup>();

    Ui::Canvas& canvas = AddPopupLayer(object, "Popup");
    popupCanvas.canvas = canvas;
    // The window sorts above the popup scene's meshes, which the popup's camera draws with it.
    canvas.SetSortingOrder(1);
    SceneObject& window = canvas.Object().AddChild("Window");
    popupCanvas.window = window.AddComponent<Ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, POPUP_WINDOW);
    popupCanvas.jigsaw = AddBoard(*popupCanvas.window, "Jigsaw");
    popupCanvas.pipe = AddBoard(*popupCanvas.window, "Pipe");
    popupCanvas.matchGame = AddBoard(*popupCanvas.window, "MatchGame");
    popupCanvas.maze = AddBoard(*popupCanvas.window, "Maze");
    Popups::BuildGameBoards(popupCanvas);
    player.popupCanvas = popupCanvas;
}

/// Stands where a phone held over the floor would: a desktop tracks no camera, so the view of an augmented-reality
/// book stays still. The player shows it while such a book is open.
void AddArCamera(SceneObject& playerObject, const Player& player) {
    SceneObject& object = playerObject.AddChild("ARCamera");
    object.SetActive(false);
    object.SetLocalPosition(AR_CAMERA_PLACE);
    object.SetLocalEuler({AR_CAMERA_PITCH, 0, 0});
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = AR_CAMERA_FIELD_OF_VIEW;
    camera.background = AR_CAMERA_CLEAR;
    camera.cullingMask = Constants::Layer::Mask(Constants::Layer::Default);
    object.AddComponent<Misc::PhysicsRaycaster2D>().SetEventMask(player.raycasterEventMask);
}

void AddSound(Player& player) {
    AudioMixer& mixer = Service<AudioMixer>();
    player.audioMixer = &mixer;
    player.sceneAudioGroup = mixer.Group("sceneVolume");
    player.popupAudioGroup = mixer.Group("popupVolume");
    player.clickSound = AudioClip::Packaged("click");
}

void Wire(SceneObject& object) {
    auto& player = object.AddComponent<Player>();
    AddSound(player);
    for (const Font* font : BookFonts()) {
        // Fonts last as long as the application, so the player's list shares them without owning them.
        player.fonts.emplace_back(std::shared_ptr<Font>(), const_cast<Font*>(font));
    }
    player.materialPool = object.AddComponent<MaterialPool>();
    // The one way from the book to its host, which fills in the handlers when it starts.
    auto& binding = object.AddComponent<PlayerStoreBinding>();
    binding.player = player;
    player.playerStoreBinding = binding;
    player.hud = AddHud(object, "HUD", HUD_ORDER);
    player.popupHud = AddHud(object, "PopupHUD", POPUP_HUD_ORDER);
    player.fullScreenPopupHud = AddHud(object, "FullScreenPopupHUD", FULL_SCREEN_POPUP_HUD_ORDER);
    AddPopupCanvas(object, player);
    UI::ScreenFlip& flip = UI::BuildScreenFlip(object.AddChild("ScreenFlip"), AudioClip::Packaged("page_turn"));
    flip.player = player;
    player.flipBookTemplate = [](SceneObject& book) -> FlipBook::Book& { return BuildFlipBook(book); };
    player.arFloorTemplate = BuildArFloor;
    AddArCamera(object, player);
}

}  // namespace

BookPlayer::Player& BuildPlayer(SceneObject& parent) {
    SceneObject& object = parent.BuildChild("Player", Wire);
    return *object.GetComponent<Player>();
}
