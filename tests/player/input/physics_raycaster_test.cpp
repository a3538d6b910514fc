/*
 * Checks which drawable of a book scene receives a tap. The fixture puts flat touchable boxes over
 * the middle of a scene, taps there and compares their click counters. Sorting order, the scene a
 * box reports and the player's state decide who is hit, so the tests vary these and tap again.
 */
#include "engine/collision/box_collider.h"
#include "engine/ui/events/pointer_handlers.h"
#include "player/input/i_physics_raycastable.h"
#include "player/input/physics_raycaster_2d.h"
#include "player/support/book_view.h"

namespace {

using namespace BookPlayer;

/// A drawable of a book scene that counts its clicks.
class Touchable final : public Component, public IPhysicsRaycastable, public Ui::PointerClickHandler {
public:
    Touchable(Scene& scene, int order) : scene(scene), order(order) {}

    Scene* GetScene() const override { return scene; }
    int GetSortingOrder() const override { return order; }
    void OnPointerClick(const Ui::PointerEvent&) override { ++clicks; }

    Ref<Scene> scene;
    int order, clicks = 0;
};

class PhysicsRaycasterTest : public BookViewTest {
protected:
    PhysicsRaycasterTest() { player.currentScene = page; }

    Touchable& AddTouchable(Scene& scene, float z, int order) {
        Node& node = AddNode(scene, {0, 0, z});
        // The box shares the layer of the scene camera's object, so a missed tap can't be put down
        // to the layer.
        node.Object().SetLayer(scene.sceneCamera->renderCamera->Object().Layer());
        node.Object().AddComponent<BoxCollider>(Vec3(4, 4, 0));
        return node.Object().AddComponent<Touchable>(scene, order);
    }

    void TapMiddle() { Tap({160, 120}); }

    Scene& page = AddScene(Kind::Scene2D);
};

TEST_F(PhysicsRaycasterTest, ATapReachesTheTopOrderedDrawableOfItsOwnScene) {
    Touchable& near = AddTouchable(page, -5, 1);
    Touchable& far = AddTouchable(page, 5, 2);
    Scene& other = AddScene(Kind::Scene2D);
    Touchable& foreign = AddTouchable(page, -8, 9);
    // Only the reported scene changes. The box stays in the page with the highest order, 9, so its
    // scene alone must rule it out.
    foreign.scene = other;
    TapMiddle();
    EXPECT_EQ(far.clicks, 1);
    EXPECT_EQ(near.clicks + foreign.clicks, 0);
}

TEST_F(PhysicsRaycasterTest, NothingIsTouchedWhileLoadingOffScreenOrWithTouchesOff) {
    Touchable& owl = AddTouchable(page, 0, 1);
    player.loading = true;
    TapMiddle();
    player.loading = false;
    Misc::PhysicsRaycaster2D::SetTouchesEnabled(false);
    TapMiddle();
    // The switch belongs to the class and not to this fixture, so it has to be turned on again
    // before the next tap.
    Misc::PhysicsRaycaster2D::SetTouchesEnabled(true);
    player.currentScene = AddScene(Kind::Scene2D);
    TapMiddle();
    EXPECT_EQ(owl.clicks, 0);
    player.currentScene = page;
    // A last tap with nothing in the way proves that the owl can be hit, so the zero above comes
    // from the three states.
    TapMiddle();
    EXPECT_EQ(owl.clicks, 1);
}

TEST_F(PhysicsRaycasterTest, UnderAPopupOnlyThePopupAndTheHudPopupTakeTouches) {
    Touchable& owl = AddTouchable(page, 0, 1);
    Scene& popup = AddScene(Kind::Popup);
    Scene& hudPopup = AddScene(Kind::HUDPopup);
    Scene& hud = AddScene(Kind::HUD);
    Touchable& close = AddTouchable(hudPopup, 0, 1);
    Touchable& menu = AddTouchable(hud, 0, 1);
    // The three touchables all have order 1, so only the kind of their scene can tell them apart.
    player.currentPopup = popup;
    TapMiddle();
    EXPECT_EQ(owl.clicks + menu.clicks, 0);
    EXPECT_EQ(close.clicks, 1);
}

}  // namespace
