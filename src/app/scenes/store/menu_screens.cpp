// The bars across the top of the store.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/io/localization.h"
#include "engine/ui/controls/input_field.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_gift_popup.h"
#include "store/screens/popups/gift_popup.h"
#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "store/screens/shelves/books.h"
#include "store/screens/shelves/decorations.h"
#include "store/screens/shelves/top_menu.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

// BUTTON_GAP enters both the step between the round buttons and the offset of the search field, so
// the field keeps in line with them when it changes.
constexpr float SEARCH_WIDTH = 720, BUTTON_GAP = 40, LOGO_WIDTH = 900;

// Both anchors lie on the canvas's top edge and the negative bottom inset reaches down from it, so
// the bar spans the full width and is MENU_HEIGHT tall. With the pivot at the top, an anchored
// position such as `hidePosition` places the bar's top edge.
BookStore::TopMenu& Bar(SceneObject& canvas, std::string name, Color color) {
    SceneObject& bar = Ui::AddRect(canvas, std::move(name)).Object();
    Ui::RectOf(bar).SetPivot({0.5f, 1}).Stretch({0, 1}, {1, 1}, {0, 0, 0, -Theme::MENU_HEIGHT});
    auto& back = Panel(bar, color, "Back");
    // Negative insets carry the background 100 past either side and 200 above the bar; only its
    // lower edge ends with the bar.
    back.GetRectTransform().Stretch({-100, -100, -200, 0});
    return bar.AddComponent<BookStore::TopMenu>();
}

void Logo(SceneObject& bar) {
    SceneObject& area = Ui::AddRect(bar, "Logo").Object();
    // Both anchors are on the left edge, so the right inset sets the far end: it falls at MARGIN +
    // 900, which makes the area LOGO_WIDTH wide.
    Ui::RectOf(area).SetPivot({0, 0.5f}).Stretch({0, 0}, {0, 1}, {Theme::MARGIN, -LOGO_WIDTH - Theme::MARGIN, 30, 40});
    Label(area, "Picturebook", Theme::TITLE_SIZE, Theme::RED, TextAnchor::MiddleLeft);
}

/// A round button `slot` places from the bar's right end.
Ui::Button& RightButton(SceneObject& bar, int slot, std::string name, Color color, std::string_view icon,
                        Callback<> onClick) {
    Ui::Button& button = RoundButton(bar, std::move(name), color, icon, std::move(onClick));
    // Slot 0 stands at the margin, and each further slot moves left by a button and 40. Slots are
    // plain numbers that nothing reserves: two buttons given the same slot would cover each other.
    const float x = -Theme::MARGIN - slot * (Theme::SMALL_ROUND_BUTTON + BUTTON_GAP);
    button.GetRectTransform().Place({1, 0.5f}, {x, 5}, Vec2(Theme::SMALL_ROUND_BUTTON));
    return button;
}

/// Delete mode, behind the parental gate.
Callback<> AskForDeleteMode(BookStore::BookStore& hub) {
    // The gate is looked up at the tap, so it may be put on the hub after the bar is built. Delete
    // mode starts only from the callback handed to the gate; without a gate the tap does nothing.
    return Bind(&hub, [&hub] {
        if (hub.parentsGatePopup) hub.parentsGatePopup->Show(Bind(&hub, [&hub] { hub.ShowDeleteMenu(); }), nullptr);
    });
}

void SearchField(SceneObject& bar, BookStore::BookStore& hub, float right) {
    SceneObject& object = Panel(bar, Theme::WHITE, "Search").Object();
    Ui::RectOf(object).Place({1, 0.5f}, {right, 5}, {SEARCH_WIDTH, Theme::SMALL_ROUND_BUTTON});
    auto& field = object.AddComponent<Ui::InputField>();
    // The typed text and the hint use the same insets, so the hint stands just where typing
    // begins. The 190 on the left clears the icon, placed at 60 and 100 wide.
    SceneObject& view = Ui::AddRect(object, "View").Stretch({190, 50, 30, 30}).Object();
    field.SetTextComponent(Label(view, "", Theme::BODY_SIZE, Theme::INK, TextAnchor::MiddleLeft, Weight::Reading));
    Ui::Text& placeholder = TermText(Ui::AddRect(object, "Hint").Stretch({190, 50, 30, 30}).Object(), "search",
                                     Theme::BODY_SIZE, Theme::GREY, TextAnchor::MiddleLeft, Weight::Reading);
    field.SetPlaceholder(&placeholder);
    auto& look = object.AddComponent<BookStore::UI::Search>();
    look.searchField = field;
    // Two tints of one icon lie on the same spot, and `look` holds both.
    Ui::Image& active = Picture(object, "ui/icons/search", Theme::ORANGE, "Active");
    active.GetRectTransform().Place({0, 0.5f}, {60, 0}, {100, 100});
    Ui::Image& passive = Picture(object, "ui/icons/search", Theme::GREY, "Passive");
    passive.GetRectTransform().Place({0, 0.5f}, {60, 0}, {100, 100});
    look.activeImage = active.Object();
    look.passiveImage = passive.Object();
    // The callback is bound to `look` and not to the hub, hence the Ref to the hub, tested along
    // with its shelf before each search. The field's look is updated first, even when there is no
    // shelf to search.
    field.onValueChanged.Add(Bind(&look, [&look, store = Ref<BookStore::BookStore>(hub)](const std::string&) {
        look.OnValueChanged();
        if (store && store->books) store->books->Search();
    }));
    // The shelf gets the field only if it is already on the hub, so it has to be built before this
    // bar.
    if (hub.books) hub.books->searchField = field;
}

void SettingsButton(SceneObject& bar, BookStore::BookStore& hub) {
    RightButton(bar, 0, "Settings", Theme::BLUE, "ui/icons/settings", Bind(&hub, [&hub] {
                    if (hub.settingsPopup) hub.settingsPopup->Show();
                }));
}

/// The banner of the new books, which the store has in Russian only. It names itself, as the banner's own words
/// stay those of the last banner shown.
void NewBooksButton(SceneObject& bar, BookStore::BookStore& hub, int slot) {
    // The words are set before the banner is shown, and at each tap, so they follow the language
    // of the moment.
    Ui::Button& button = RightButton(bar, slot, "NewBooks", Theme::GREEN, "ui/icons/gift", Bind(&hub, [&hub] {
                                         BookStore::GiftPopup* popup = hub.freeBookPopup.Get();
                                         if (!popup) return;
                                         if (popup->title) popup->title->SetText(Translate("new_books"));
                                         if (popup->buttonText) popup->buttonText->SetText(Translate("ok"));
                                         popup->ShowNYAlert();
                                     }));
    // The component sits on the bar and only points at the button, so switching the button off
    // leaves the component's own object active.
    auto& only = bar.AddComponent<LanguageOnly>();
    only.language = "ru";
    only.target = button.Object();
}

/// The bar of the collection shelf, whose third button leads, in the edition, to its banner and, in the plain
/// store, back to the shelf of all books.
BookStore::TopMenu& CollectionsMenu(SceneObject& canvas, BookStore::BookStore& hub, bool edition) {
    BookStore::TopMenu& menu = Bar(canvas, "CollectionsMenu", Theme::BAR);
    Logo(menu.Object());
    SettingsButton(menu.Object(), hub);
    RightButton(menu.Object(), 1, "DeleteMode", Theme::PURPLE, "ui/icons/trash", AskForDeleteMode(hub));
    NewBooksButton(menu.Object(), hub, 3);
    if (edition) {
        RightButton(menu.Object(), 2, "MoreBooks", Theme::ORANGE, "ui/icons/books", Bind(&hub, [&hub] {
                        // Only the edition's hub has this banner, so the hub's real type is tested
                        // at the tap; for any other hub the cast gives null and nothing happens.
                        auto* editionHub = dynamic_cast<ZuBookStore*>(&hub);
                        if (editionHub && editionHub->zuGiftPopup) editionHub->zuGiftPopup->TapMoreBooks();
                    }));
    } else {
        RightButton(menu.Object(), 2, "AllBooks", Theme::ORANGE, "ui/icons/back",
                    Bind(&hub, [&hub] { hub.ShowAllBooks(); }));
        // The plain store opens on its shelf of all books.
        menu.Object().SetActive(false);
        // Besides being inactive, the bar waits at its own hidden position, as the delete bar
        // does. In the edition it stays active and in place.
        Ui::RectOf(menu.Object()).SetAnchoredPosition(menu.hidePosition);
    }
    return menu;
}

}  // namespace

// The plain store gets three bars; the edition gets two, with no `defaultMenu` and no search
// field. The hub keeps a reference to each bar built here.
void Menus(SceneObject& canvas, BookStore::BookStore& hub, bool edition) {
    if (!edition) {
        BookStore::TopMenu& menu = Bar(canvas, "Menu", Theme::BAR);
        Logo(menu.Object());
        SettingsButton(menu.Object(), hub);
        RightButton(menu.Object(), 1, "DeleteMode", Theme::PURPLE, "ui/icons/trash", AskForDeleteMode(hub));
        hub.defaultMenu = menu;
        // This offset equals that of slot 2, so the field starts where a third round button would
        // stand. A button added to this bar at slot 2 would land on it.
        SearchField(menu.Object(), hub, -Theme::MARGIN - 2 * (Theme::SMALL_ROUND_BUTTON + BUTTON_GAP));
    }
    hub.zuMenu = CollectionsMenu(canvas, hub, edition);

    BookStore::TopMenu& deleting = Bar(canvas, "DeleteMenu", Theme::RED);
    deleting.Object().SetActive(false);
    Ui::RectOf(deleting.Object()).SetAnchoredPosition(deleting.hidePosition);
    // The right inset of 700 keeps the hint off the end of the bar where the 520 wide button
    // stands.
    SceneObject& hint = Ui::AddRect(deleting.Object(), "Hint").Stretch({Theme::MARGIN, 700, 30, 40}).Object();
    TermText(hint, "delete_mode_hint", Theme::BODY_SIZE, Theme::WHITE, TextAnchor::MiddleLeft);
    // Leaving delete mode goes straight to the hub; only entering it passes the gate.
    Ui::Button& done =
        PillButton(deleting.Object(), "Done", Theme::GREEN, "done", Bind(&hub, [&hub] { hub.HideDeleteMenu(); }));
    done.GetRectTransform().Place({1, 0.5f}, {-Theme::MARGIN, 5}, {520, Theme::SMALL_ROUND_BUTTON});
    hub.deletingMenu = deleting;
}

}  // namespace StoreScreens
