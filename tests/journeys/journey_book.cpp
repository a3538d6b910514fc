/*
 * Puts together a small book in code: three pages, a HUD with buttons to move between them, and
 * two popups, one of them fullscreen. The helpers build the parts that scenes share, and
 * JourneyBook joins them by id and adds the pictures they name. Parts take their ids by counting
 * on from their scene's id, so scene ids need gaps between them.
 */
#include "journeys/journey_book.h"

namespace Journey {
namespace {

namespace B = BookBuilder;

// The HUD's buttons sit in the bottom corners of a landscape page, whose camera sees 29 units from top to bottom.
constexpr float CORNER_X = 16, CORNER_Y = -11.5f;
// With its centre at -11.5, a button 4 units high reaches down to -13.5, one unit above the view's
// lower edge at -14.5.
constexpr Vec2 BUTTON_SIZE{4, 4};

// Entries of `extra` are set after the standard ones, and their keys have to be text.
B::Node HudButton(int id, const std::string& uiType, Vec2 at, Table extra = nullptr) {
    Table record = B::Button(uiType, "button", "button-pressed", BUTTON_SIZE);
    if (extra) {
        for (const Table::Entry& entry : extra) record.Set(entry.key.Text(), entry.value);
    }
    return B::Node(uiType, id).At({at.x, at.y, -1}).RenderOrder(1).Component("button", record);
}

B::Node CameraNode(int id, Color32 sky) {
    return B::Node("Camera", id).At({0, 0, -10}).Component("camera", B::Camera(sky));
}

B::Scene Page(const std::string& name, int id, Color32 sky, const char* transition) {
    return B::Scene(name, "scene2d", id)
        .Set("transition", transition)
        .Add(CameraNode(id + 1, sky))
        .Add(B::Node("Sun", id + 2).At({-12, 8, -1}).Component("mesh", B::QuadLook("sun", {5, 5})));
}

// The backdrop is 40 units high, more than the 29 in view.
B::Scene Popup(const std::string& name, int id, bool fullscreen) {
    return B::Scene(name, "popup", id)
        .Set("popup", "custom")
        .Set("fullscreen", fullscreen)
        .Add(CameraNode(id + 1, POPUP_SKY))
        .Add(B::Node("Backdrop", id + 2).Component("mesh", B::QuadLook("popup-sky", {60, 40})))
        .Add(HudButton(id + CLOSE_BUTTON, "POPUP_CLOSE", {8, 8}));
}

}  // namespace

B::Book JourneyBook() {
    B::Book book("journey");
    book.Add(B::Scene("Buttons", "hud", HUD)
                 .Add(CameraNode(HUD + 1, INK))
                 .Add(HudButton(PREVIOUS, "PREV", {-CORNER_X, CORNER_Y}))
                 .Add(HudButton(NEXT, "NEXT", {CORNER_X, CORNER_Y}))
                 .Add(HudButton(CONTENTS, "CONTENTS", {0, CORNER_Y}, Table{{"target_scene", EVENING}})));
    book.Add(Page("Morning", MORNING, MORNING_SKY, "fade"));
    book.Add(Page("Noon", NOON, NOON_SKY, "screen_flip").Add(B::Action("Popup", OPEN_WINDOW).Set("scene", WINDOW)));
    book.Add(Page("Evening", EVENING, EVENING_SKY, "fade").Add(B::Action("Popup", OPEN_SHEET).Set("scene", SHEET)));
    book.Add(Popup("Window", WINDOW, false)).Add(Popup("Sheet", SHEET, true));
    // These names must match those given to the meshes and buttons above.
    book.AddPicture("sun", B::Picture(32, 32, SUN))
        .AddPicture("popup-sky", B::Picture(32, 32, POPUP_SKY))
        .AddPicture("button", B::Picture(32, 32, BUTTON_FACE))
        .AddPicture("button-pressed", B::Picture(32, 32, INK));
    return book;
}

}  // namespace Journey
