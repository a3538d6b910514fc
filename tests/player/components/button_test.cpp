/*
 * Opens a small book made in memory in a real player and drives its HUD with taps, checking what
 * the player and its audio settings do in return. ButtonBook assembles the HUD and two pages, and
 * the fixture writes and opens that book before each test. TapNode turns a node's place in the
 * world into a screen tap, so a press takes the same way as a reader's finger. Results are read
 * from the current scene's id, the buttons' Active state and the player's AudioManager.
 */
#include "engine/render/camera.h"
#include "player/audio/audio_manager.h"
#include "player/book_player_test.h"
#include "player/components/button_component.h"
#include "player/components/camera_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"

// The HUD's buttons of a loaded book: the page's swipe buttons and a sound switch.
namespace {

using namespace BookPlayer;
using Components::ButtonComponent;
namespace B = BookBuilder;

// Ids share one space per book because FindNode looks a node up by id alone. Each scene's camera
// takes the scene's id plus one, so 101, 201 and 301 are used too.
constexpr int HUD = 100, SWIPE_LEFT = 102, SWIPE_RIGHT = 103, SOUND = 104;
constexpr int FIRST_PAGE = 200, SECOND_PAGE = 300, SWIPE = 205, TURN = 206;

// Entries of `keys` are set last, so they replace an entry of the same name from B::Button. The
// default null table adds nothing.
B::Node Button(int id, const char* uiType, Vec3 at, Table keys = nullptr) {
    Table record = B::Button(uiType, "face", "pressed", {2, 2});
    for (const auto& [key, value] : keys) record.Set(key, value);
    return B::Node(uiType, id).At(at).RenderOrder(2).Component("button", record);
}

B::Scene Page(int id) {
    return B::Scene("Page", "scene2d", id)
        .Add(B::Node("Camera", id + 1).At({0, 0, -10}).Component("camera", B::Camera({40, 60, 120, 255})));
}

B::Book ButtonBook() {
    B::Book book("buttons");
    book.Add(B::Scene("HUD", "hud", HUD)
                 .Add(B::Node("Camera", HUD + 1).At({0, 0, -10}).Component("camera", B::Camera({0, 0, 0, 255})))
                 .Add(Button(SWIPE_LEFT, "SWIPE_LEFT", {-16, -11.5f, -1}))
                 .Add(Button(SWIPE_RIGHT, "SWIPE_RIGHT", {-12, -11.5f, -1}))
                 .Add(Button(SOUND, "SETTINGS", {16, -11.5f, -1}, {{"tags", List{"SoundFX", "music"}}})));
    // Only a flick to the left turns the first page.
    book.Add(Page(FIRST_PAGE)
                 .Add(B::Action("Swipe", SWIPE).AutoStart().On("Left", TURN))
                 .Add(B::Action("ChangeScene", TURN).Set("scene", SECOND_PAGE)));
    // This page arms no swipe, so a flick that arrives here leads nowhere further.
    book.Add(Page(SECOND_PAGE));
    book.AddPicture("face", B::Picture(8, 8, {250, 250, 250, 255}));
    book.AddPicture("pressed", B::Picture(8, 8, {120, 120, 120, 255}));
    return book;
}

class ButtonTest : public BookPlayerTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running on a book that did not open.
        ASSERT_EQ(Open(Write(ButtonBook())), std::nullopt);
        Run(1s);
        ASSERT_EQ(Current(), FIRST_PAGE);
    }

    // Gives -1 while no scene is current, which equals no id of the book.
    int Current() const { return player->GetCurrentScene() ? player->GetCurrentScene()->id : -1; }
    // A button sits in its node's meshComponent. The cast to a reference throws std::bad_cast if
    // the node holds another kind of mesh component.
    ButtonComponent& ButtonOf(int id) const {
        return dynamic_cast<ButtonComponent&>(*player->project->FindNode(id)->meshComponent);
    }
    void TapNode(int id) {
        const Node& node = *player->project->FindNode(id);
        // The node's own scene supplies the camera, so a HUD button is projected by the HUD's
        // camera and not by the page's.
        Tap(Vec2(node.scene->sceneCamera->renderCamera->WorldToScreenPoint(node.Object().Position())));
        Step();
    }
};

TEST_F(ButtonTest, SwipeButtonsFlickThePagesArmedSwipes) {
    // The right button comes first, because a flick to the left leaves the page whose swipe is
    // being tested.
    TapNode(SWIPE_RIGHT);
    Settle();
    EXPECT_EQ(Current(), FIRST_PAGE) << "the swipe has no way out to the right";
    TapNode(SWIPE_LEFT);
    Settle();
    EXPECT_EQ(Current(), SECOND_PAGE);
}

TEST_F(ButtonTest, ASoundSwitchShowsItsPressedLookWhileAnyOfItsTagsIsOff) {
    AudioManager& audio = *player->audioManager;
    ButtonComponent& sound = ButtonOf(SOUND);
    EXPECT_FALSE(sound.Active());
    TapNode(SOUND);
    EXPECT_TRUE(sound.Active());
    EXPECT_FALSE(audio.Get("SoundFX"));
    EXPECT_FALSE(audio.Get("music"));
    audio.Set("music", true);
    EXPECT_TRUE(sound.Active()) << "one of its sounds is still off";
    audio.Set("SoundFX", true);
    EXPECT_FALSE(sound.Active());
}

TEST_F(ButtonTest, OneTapOnASoundSwitchTurnsEveryTagOfItBackOn) {
    AudioManager& audio = *player->audioManager;
    ButtonComponent& sound = ButtonOf(SOUND);
    // The tags are switched off behind the button's back, so its look has to come from the
    // AudioManager and not from its own taps.
    audio.Set("SoundFX", false);
    audio.Set("music", false);
    ASSERT_TRUE(sound.Active());
    TapNode(SOUND);
    EXPECT_TRUE(audio.Get("SoundFX"));
    EXPECT_TRUE(audio.Get("music"));
    EXPECT_FALSE(sound.Active());
}

}  // namespace
