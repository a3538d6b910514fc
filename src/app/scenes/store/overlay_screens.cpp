// The screens that cover the store while it is busy.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "store/screens/overlays/animation_screen.h"
#include "store/screens/overlays/loading_screen.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 GNOME_SIZE{540, 630}, HAND_SIZE{120, 255};
constexpr float DOT_SIZE = 60, DOT_GAP = 110;
// The array of dot colours is sized by DOTS: raising it leaves the new dots with a default colour,
// and lowering it below four colours does not compile.
constexpr int DOTS = 4;

// The cover fills the canvas and is switched off before anything is added to it, so both screens
// are returned inactive.
SceneObject& Cover(SceneObject& canvas, std::string name, Color color) {
    SceneObject& object = Ui::AddRect(canvas, std::move(name)).Stretch().Object();
    object.SetActive(false);
    object.AddComponent<Ui::Image>().SetColor(color);
    return object;
}

Ref<SceneObject> Hand(SceneObject& gnome, float x, float mirror) {
    Ui::Image& hand = Picture(gnome, "ui/gnome_hand", Colors::WHITE, "Hand");
    // The hand turns about the wrist, which is the bottom of the picture.
    hand.GetRectTransform().SetPivot({0.5f, 0}).Place({0.5f, 0.3f}, {x, 0}, HAND_SIZE).SetPivot({0.5f, 0});
    // One picture serves both hands: a `mirror` of -1 flips it. The pivot is in the middle of its
    // width, so the flip does not shift it sideways.
    hand.Object().SetLocalScale({mirror, 1, 1});
    hand.Object().SetAsFirstSibling();
    return hand.Object();
}

}  // namespace

BookStore::Misc::LoadingScreen& LoadingScreen(SceneObject& canvas, std::string name) {
    SceneObject& object = Cover(canvas, std::move(name), Theme::PAPER.WithAlpha(0.96f));
    auto& screen = object.AddComponent<BookStore::Misc::LoadingScreen>();
    screen.canvasGroup = object.AddComponent<Ui::CanvasGroup>();
    Ui::Image& gnome = Picture(object, "ui/gnome", Colors::WHITE, "Gnome");
    gnome.GetRectTransform().Place({0.5f, 0.5f}, {0, 90}, GNOME_SIZE);
    // At 200 from the middle, a hand 120 wide spans 140 to 260, just inside the gnome's half width
    // of 270.
    screen.leftGnomeHand = Hand(gnome.Object(), -200, 1);
    screen.rightGnomeHand = Hand(gnome.Object(), 200, -1);
    const Color colors[DOTS] = {Theme::RED, Theme::ORANGE, Theme::GREEN, Theme::BLUE};
    for (int i = 0; i < DOTS; ++i) {
        Ui::Image& dot = Picture(object, "ui/dot", colors[i], "Dot");
        // Centres the row: for four dots the offsets are -165, -55, 55 and 165. The divisor must
        // stay a float, as whole division would turn 1.5 into 1 and push the row 55 to the right.
        dot.GetRectTransform().Place({0.5f, 0.5f}, {(i - (DOTS - 1) / 2.0f) * DOT_GAP, -330}, Vec2(DOT_SIZE));
        screen.dots.emplace_back(dot);
    }
    return screen;
}

BookStore::Misc::AnimationScreen& Splash(SceneObject& canvas) {
    SceneObject& object = Cover(canvas, "Splash", Color::Hex(0xFFE8C2));
    auto& splash = object.AddComponent<BookStore::Misc::AnimationScreen>();
    splash.canvasGroup = object.AddComponent<Ui::CanvasGroup>();
    auto& picture = Ui::AddRect(object, "Picture").Object().AddComponent<Ui::RawImage>();
    picture.GetRectTransform().Place({0.5f, 0.5f}, {0, 80}, {1600, 1200});
    picture.SetRaycastTarget(false);
    splash.image = picture;
    splash.resourceName = "splash/owl";
    splash.animationCount = 2;
    splash.animationTime = 0.6f;
    // A strip along the bottom, from 80 to 260 above the canvas's lower edge.
    SceneObject& area = Ui::AddRect(object, "Progress").Stretch({0, 0}, {1, 0}, {0, 0, -260, 80}).Object();
    splash.progress = Label(area, "", Theme::HEADING_SIZE, Theme::SOFT_INK, TextAnchor::MiddleCenter);
    // The label has its own switch, so activating the splash does not by itself reveal it.
    splash.progress->Object().SetActive(false);
    return splash;
}

}  // namespace StoreScreens
