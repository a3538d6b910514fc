/*
 * Builds a small picture book in code: a menu, three pages, a greeting popup and a jigsaw popup,
 * with the pictures and sounds they show and play. Scenes refer to pictures and sounds by key and
 * to nodes, actions and other scenes by id, so both must agree across the functions here. Page
 * lays out what the three pages share, and OwlBook adds to each what sets it apart. A tap runs
 * along a chain: a TapTween on a node starts a Popup action, which names the scene to open.
 */
#include "builder/library/first_book.h"

namespace BookBuilder {
namespace {

// A landscape page at the camera's usual zoom: half the view is 14.5 units high.
constexpr float PAGE_HEIGHT = 29.0f, PAGE_WIDTH = PAGE_HEIGHT * 4 / 3;
constexpr Vec2 BUTTON_SIZE{4, 4};
// With a page 38.67 by 29 units this is x 16.33 and y -11.5, so a button 4 units wide stays one
// unit inside the page's edges. Negating either value mirrors the button to the opposite side.
constexpr float BUTTON_X = PAGE_WIDTH / 2 - 3, BUTTON_Y = -PAGE_HEIGHT / 2 + 3;
// The camera looks along positive z, so nodes at z -1 lie in front of the background at 0.
const Vec3 CAMERA_POSITION{0, 0, -10};

constexpr Color32 SKY{150, 205, 240, 255}, DUSK{245, 190, 150, 255}, NIGHT{40, 50, 100, 255};
constexpr Color32 GRASS{110, 180, 90, 255}, SUN{250, 215, 80, 255}, BARK{120, 80, 50, 255};
constexpr Color32 OWL{170, 120, 80, 255}, EYE{255, 255, 255, 255}, INK{40, 40, 40, 255};
constexpr Color32 BUTTON{255, 250, 235, 255}, PRESSED{235, 220, 180, 255}, CLOSE{220, 90, 80, 255};

Picture Landscape(Color32 sky, bool withSun) {
    Picture picture(512, 384, sky);
    // Later shapes cover earlier ones: the crown spans heights 220 to 360 and hides the top of the
    // trunk, which ends at 280.
    picture.Rectangle({0, 0}, {512, 110}, GRASS).Rectangle({330, 100}, {40, 180}, BARK).Disc({350, 290}, 70, GRASS);
    if (withSun) picture.Disc({110, 300}, 45, SUN);
    return picture;
}

Picture Owl() {
    // The clear ground lets the page show around the owl. Body, eyes and pupils must be drawn in
    // this order, or the body would hide the rest.
    return Picture(128, 128, {0, 0, 0, 0})
        .Disc({64, 56}, 50, OWL)
        .Disc({44, 76}, 16, EYE)
        .Disc({84, 76}, 16, EYE)
        .Disc({44, 76}, 6, INK)
        .Disc({84, 76}, 6, INK);
}

Picture ArrowButton(bool right, Color32 face) {
    return Picture(64, 64, face).Arrow({18, 14}, {28, 36}, right, INK);
}

Picture CloseButton(Color32 face) {
    // The bar is centred: 14 + 36 + 14 and 28 + 8 + 28 both make 64.
    return Picture(64, 64, face).Rectangle({14, 28}, {36, 8}, EYE);
}

Node CameraNode(int id) {
    return Node("Camera", id).At(CAMERA_POSITION).Component("camera", Camera(NIGHT));
}

Node Background(int id, const std::string& picture) {
    // The quad has the same 4:3 shape as the 512 by 384 landscapes, so they are not distorted.
    return Node("Background", id).Component("mesh", QuadLook(picture, {PAGE_WIDTH, PAGE_HEIGHT}));
}

// `picture` names two files, the plain face and the one with "-pressed" added, and AddPictures has
// to supply both.
Node PageButton(int id, const std::string& uiType, float x, const std::string& picture) {
    return Node(uiType, id)
        .At({x, BUTTON_Y, -1})
        .RenderOrder(1)
        .Component("button", Button(uiType, picture, picture + "-pressed", BUTTON_SIZE));
}

// Uses the ids from `id` to `id` + 4, so what a caller adds to the page starts at `id` + 5.
Scene Page(const std::string& name, int id, const std::string& picture) {
    return Scene(name, "scene2d", id)
        .Add(CameraNode(id + 1))
        .Add(Background(id + 2, picture))
        .Add(PageButton(id + 3, "PREV", -BUTTON_X, "previous"))
        .Add(PageButton(id + 4, "NEXT", BUTTON_X, "next"));
}

// A jigsaw of the morning picture, with the sounds of its pieces.
void AddJigsaw(Book& book, int id) {
    // The atlas count must match what the cut yields. Four by three pieces have cells of 256
    // units, and with room for tabs each takes a slot of 208 atlas pixels; 4 by 4 slots fit in
    // 1024, so twelve pieces need one atlas.
    book.Add(Scene("Morning puzzle", "popup", id)
                 .Set("popup", "jigsaw")
                 .Set("jigsaw_type", "morning")
                 .Set("jigsaw_atlas_count", 1)
                 .Set("image", "morning")
                 .Set("pick_audio", "pick")
                 .Set("match_audio", "match")
                 .Set("rotation_audio", "miss")
                 .Add(CameraNode(id + 1))
                 .Add(Node("POPUP_CLOSE", id + 3)
                          .At({BUTTON_X, -BUTTON_Y, -1})
                          .RenderOrder(1)
                          .Component("button", Button("POPUP_CLOSE", "close", "close-pressed", BUTTON_SIZE))));
    // The type has to equal "jigsaw_type" above, since the keys of the piece table and the atlas
    // are made from it.
    book.AddJigsaw("morning", CutJigsaw(4, 3));
    // These keys are the ones that the popup's audio settings name.
    book.AddSound("pick", ToneSamples(660, 0.08))
        .AddSound("match", ToneSamples(880, 0.2))
        .AddSound("miss", ToneSamples(330, 0.15));
}

// The pages' pictures, the evening's as WebP, and the buttons in a bundle of their own.
void AddPictures(Book& book, const OwlDay& day) {
    // Noon's landscape is drawn without a sun because its sun is a node of its own, which can be
    // tapped.
    book.AddPicture("menu", Landscape(day.sky, false))
        .AddPicture("morning", Landscape(day.sky, true))
        .AddPicture("noon", Landscape(day.sky, false))
        .AddPicture("evening", Landscape(day.dusk, true), ImageFormat::Webp)
        .AddPicture("sun", Picture(64, 64, {0, 0, 0, 0}).Disc({32, 32}, 30, SUN))
        .AddPicture("owl", Owl())
        .AddPicture("previous", ArrowButton(false, BUTTON))
        .AddPicture("previous-pressed", ArrowButton(false, PRESSED))
        .AddPicture("next", ArrowButton(true, BUTTON))
        .AddPicture("next-pressed", ArrowButton(true, PRESSED))
        .AddPicture("close", CloseButton(CLOSE))
        .AddPicture("close-pressed", CloseButton(PRESSED));
    // Members are named with their extension and must have been added before, so this follows the
    // calls above.
    book.Bundle("buttons", {"previous.png", "previous-pressed.png", "next.png", "next-pressed.png", "close.png",
                            "close-pressed.png"});
}

}  // namespace

Book FirstBook() {
    return OwlBook({.uuid = "good-morning-owl", .name = "Good Morning, Owl", .locale = "en", .sky = SKY, .dusk = DUSK});
}

Book OwlBook(const OwlDay& day) {
    // Scene ids lie a hundred apart, which leaves each scene room to number its nodes and actions
    // from its own id.
    constexpr int MENU = 100, MORNING = 200, NOON = 300, EVENING = 400, POPUP = 500, JIGSAW = 600;
    Book book(day.uuid);
    book.Set("name", day.name).Set("locales", List{day.locale});

    // The menu has no page before it and so gets a "NEXT" button alone, placed by hand instead of
    // through Page.
    book.Add(Scene("Menu", "mainmenu", MENU)
                 .Add(CameraNode(MENU + 1))
                 .Add(Background(MENU + 2, "menu"))
                 .Add(Node("Owl", MENU + 3).At({0, 0, -1}).Component("mesh", QuadLook("owl", {8, 8})))
                 .Add(PageButton(MENU + 4, "NEXT", BUTTON_X, "next")));

    book.Add(Page("Morning", MORNING, "morning"));
    // Tapping the sun opens the popup.
    constexpr int SUN_NODE = NOON + 5, TAP = NOON + 6, OPEN = NOON + 7;
    // The later pages turn like paper.
    book.Add(Page("Noon", NOON, "noon")
                 .Set("transition", "screen_flip")
                 .Add(Node("Sun", SUN_NODE).At({-13.5f, 6.5f, -1}).Component("mesh", QuadLook("sun", {7, 7})))
                 .Add(Action("TapTween", TAP).Object(SUN_NODE).AutoStart().Set("animate", true).On("Start", OPEN))
                 .Add(Action("Popup", OPEN).Set("scene", POPUP)));
    // Tapping the evening owl opens a jigsaw of the morning.
    constexpr int OWL_NODE = EVENING + 5, OWL_TAP = EVENING + 6, OPEN_JIGSAW = EVENING + 7;
    // The TapTween starts with the page and waits for the owl's tap; the Popup action has no
    // AutoStart and runs when the tween's "Start" event reaches it.
    book.Add(
        Page("Evening", EVENING, "evening")
            .Set("transition", "screen_flip")
            .Add(Node("Owl", OWL_NODE).At({6, -2, -1}).Component("mesh", QuadLook("owl", {6, 6})))
            .Add(Action("TapTween", OWL_TAP).Object(OWL_NODE).AutoStart().Set("animate", true).On("Start", OPEN_JIGSAW))
            .Add(Action("Popup", OPEN_JIGSAW).Set("scene", JIGSAW)));
    AddJigsaw(book, JIGSAW);
    // The id is the one that Noon's Popup action names as its scene.
    book.Add(Scene("Owl says hello", "popup", POPUP)
                 .Set("popup", "custom")
                 .Add(CameraNode(POPUP + 1))
                 .Add(Node("Owl", POPUP + 2).Component("mesh", QuadLook("owl", {12, 12})))
                 .Add(PageButton(POPUP + 3, "POPUP_CLOSE", 8, "close")));

    AddPictures(book, day);
    return book;
}

}  // namespace BookBuilder
