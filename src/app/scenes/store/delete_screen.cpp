// The question before books leave the device.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "store/screens/shelves/delete_book_popup.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr Vec2 DELETE_SIZE{1500, 900}, BUTTON_SIZE{520, Theme::BUTTON_HEIGHT};

}  // namespace

// MakePopup comes first, since everything else hangs on the content it provides. The message is
// left blank for the popup to fill.
BookStore::DeleteBookPopup& DeletePopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<BookStore::DeleteBookPopup>(canvas, "DeletePopup", DELETE_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    Ui::Image& bin = Picture(panel, "ui/icons/trash", Theme::RED);
    bin.GetRectTransform().Place({0.5f, 1}, {0, -90}, {170, 170});
    // The top inset of 260 is where the bin ends: 90 down plus its height of 170.
    SceneObject& message = Ui::AddRect(panel, "Message").Stretch({140, 140, 260, 330}).Object();
    popup.text = Label(message, "", Theme::BODY_SIZE, Theme::INK, TextAnchor::MiddleCenter, Weight::Reading);
    // This answer only hides the popup; the other one alone calls DeleteBookData. Centres at -320
    // and 320 with a width of 520 leave 120 units between the two buttons.
    Ui::Button& keep = PillButton(panel, "Keep", Theme::GREEN, "cancel", Bind(&popup, [&popup] { popup.Hide(); }));
    keep.GetRectTransform().Place({0.5f, 0}, {-320, 80}, BUTTON_SIZE);
    Ui::Button& remove =
        PillButton(panel, "Delete", Theme::RED, "delete", Bind(&popup, &BookStore::DeleteBookPopup::DeleteBookData));
    remove.GetRectTransform().Place({0.5f, 0}, {320, 80}, BUTTON_SIZE);
    return popup;
}

}  // namespace StoreScreens
