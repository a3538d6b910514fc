// The page of a book or a set: screenshots, title, and the download or its progress.

#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "store/edition/zu_buy_book_popup.h"
#include "tween/widgets/custom_scroll_rect.h"
#include "tween/widgets/non_drawing_graphic.h"
#include "tween/widgets/scroll_rect_dots.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

// The popup fits the narrowest screen, 4:3, whose canvas is 2048 units wide.
constexpr Vec2 DETAIL_SIZE{1980, 1440}, SCREEN_SIZE{1460, 820}, ACTION_SIZE{640, Theme::BUTTON_HEIGHT + 20};
// The page is stacked by these numbers. Measured from the top, the screenshots run from 220 to
// 1040, the dots from 1080 to 1116, and the footer starts at 1440 - 300 = 1140. A change to one of
// them must leave the 24 units between dots and footer.
constexpr float STRIP_TOP = 220, DOT_SIZE = 36, FOOTER_HEIGHT = 300;

// Builds the sideways scroller of screenshots and its row of dots. The pages themselves are not
// made here: the popup gets the empty content object and the size for a page.
void Strip(SceneObject& panel, BookStore::BuyBookPopup& popup) {
    SceneObject& view = Ui::AddRect(panel, "Screens").Object();
    Ui::RectOf(view).Place({0.5f, 1}, {0, -STRIP_TOP}, SCREEN_SIZE);
    view.AddComponent<Ui::RectMask>();
    view.AddComponent<NonDrawingGraphic>();
    auto& scroll = view.AddComponent<CustomScrollRect>();
    scroll.vertical = false;
    scroll.centerOnChild = true;
    Ui::RectTransform& content = Ui::AddRect(view, "Content").SetPivot({0, 0.5f});
    // Pinned to the view's left edge at full height. With the pivot on the left too, the content
    // grows to the right as the fitter widens it to the row's preferred size, and the first page
    // stays put.
    content.SetAnchors({0, 0}, {0, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    auto& row = content.Object().AddComponent<Ui::HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    content.Object().AddComponent<Ui::ContentSizeFitter>(Ui::ContentSizeFitter::Fit::PreferredSize);
    scroll.content = content;
    popup.screensScrollRect = scroll;
    popup.screensTransform = content.Object();
    // A page is given the size of the masked view, so one screenshot fills it; keep both on
    // SCREEN_SIZE.
    popup.previewWidth = SCREEN_SIZE.x;
    popup.previewHeight = SCREEN_SIZE.y;

    SceneObject& dots = Ui::AddRect(panel, "Dots").Object();
    Ui::RectOf(dots).Place({0.5f, 1}, {0, -STRIP_TOP - SCREEN_SIZE.y - 40}, {SCREEN_SIZE.x, DOT_SIZE});
    auto& dotRow = dots.AddComponent<Ui::HorizontalLayoutGroup>();
    dotRow.SetSpacing(24);
    dotRow.SetChildAlignment(TextAnchor::MiddleCenter);
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    auto& pageDots = dots.AddComponent<ScrollRectDots>();
    pageDots.scrollRect = scroll;
    // The return type must be spelled out: without it the lambda would return the image by value
    // instead of the one on the dot.
    pageDots.dotTemplate = [](SceneObject& dot) -> Ui::Image& {
        Ui::RectOf(dot).SetSize(Vec2(DOT_SIZE));
        auto& image = dot.AddComponent<Ui::Image>();
        image.SetSprite(Ui::Sprite::Packaged("ui/dot"));
        image.SetColor(Theme::ORANGE.WithAlpha(0.35f));
        dot.AddComponent<Ui::LayoutElement>().SetMinSize(Vec2(DOT_SIZE));
        return image;
    };
    popup.screenDotsTransform = dots;
}

// Two groups share the footer's area, the buttons and the progress. Progress starts hidden, and
// the popup holds both so that it can swap them.
void Footer(SceneObject& panel, BookStore::BuyBookPopup& popup) {
    SceneObject& footer = Ui::AddRect(panel, "Footer").Stretch({0, 0}, {1, 0}, {200, 200, -FOOTER_HEIGHT, 60}).Object();
    // Despite the field's name this is the whole footer, with the progress group in it, and not
    // the button alone.
    popup.downloadButton = footer;
    SceneObject& buttons = Ui::AddRect(footer, "ButtonsGroup").Stretch().Object();
    popup.buttonsGo = buttons;
    Ref<Ui::Text> label;
    // The lambda captures what the reference refers to, the popup component itself, so it stays
    // valid after this function returns.
    Ui::Button& download =
        PillButton(buttons, "Download", Theme::GREEN, "", Bind(&popup, [&popup] { popup.Download(); }), &label);
    download.GetRectTransform().Place({0.5f, 0.5f}, {}, ACTION_SIZE);
    popup.downloadText = label;

    SceneObject& progress = Ui::AddRect(footer, "ProgressGroup").Stretch().Object();
    progress.SetActive(false);
    popup.progressGo = progress;
    Ui::Image& track = Panel(progress, Theme::BAR, "Bar");
    // Shifted left to make room for the cancel button: the bar spans -750 to 550, and the button
    // is centred at 700.
    track.GetRectTransform().Place({0.5f, 0.5f}, {-100, 0}, {1300, 120});
    auto& slider = track.Object().AddComponent<Ui::Slider>();
    // The slider only displays progress; the user can't drag it.
    slider.SetInteractable(false);
    Ui::Image& fill = Panel(track.Object(), Theme::GREEN, "Fill");
    fill.GetRectTransform().Stretch();
    slider.SetFillRect(&fill.GetRectTransform());
    popup.progressSlider = slider;
    popup.progressText = Label(track.Object(), "", Theme::BODY_SIZE, Theme::INK, TextAnchor::MiddleCenter);
    Ui::Button& cancel =
        RoundButton(progress, "Cancel", Theme::RED, "ui/icons/close", Bind(&popup, [&popup] { popup.Cancel(); }));
    cancel.GetRectTransform().Place({0.5f, 0.5f}, {700, 0}, Vec2(Theme::SMALL_ROUND_BUTTON));
}

// Shared by both editions. Popup must derive from BuyBookPopup, which Strip and Footer fill in.
// Both kinds get the same object name, "DetailPopup".
template <class Popup>
Popup& Detail(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = MakePopup<Popup>(canvas, "DetailPopup", DETAIL_SIZE);
    popup.bookStore = hub;
    SceneObject& panel = *popup.content;
    popup.titleText = PanelTitle(panel);
    Strip(panel, popup);
    Footer(panel, popup);
    CloseButton(panel, Bind(&popup, [&popup] { popup.Hide(); }));
    return popup;
}

}  // namespace

BookStore::BuyBookPopup& DetailPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    return Detail<BookStore::BuyBookPopup>(canvas, hub);
}

ZuBuyBookPopup& EditionDetailPopup(SceneObject& canvas, BookStore::BookStore& hub) {
    auto& popup = Detail<ZuBuyBookPopup>(canvas, hub);
    // Relies on Detail having run Footer, which sets buttonsGo, and on the button's name there.
    // Rename one and the other must follow.
    popup.downloadAction = popup.buttonsGo->Find("Download");
    Ref<Ui::Text> label;
    Ui::Button& open = PillButton(*popup.buttonsGo, "Open", Theme::ORANGE, "",
                                  Bind(&popup, [&popup] { popup.OpenCollectionLink(); }), &label);
    // Same place and size as the download button, so the two cover each other unless one is
    // hidden. That is why the popup gets a handle to each.
    open.GetRectTransform().Place({0.5f, 0.5f}, {}, ACTION_SIZE);
    popup.openText = label;
    popup.openButton = open.Object();
    return popup;
}

}  // namespace StoreScreens
