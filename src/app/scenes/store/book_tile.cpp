/*
 * Builds a book tile inside a given scene object and hands its parts to the tile component, which
 * keeps them as references. The two public functions differ only in the component type they put
 * into one shared template. The template adds that component first, because the three helpers
 * store the badges, label and progress bar in its fields. Texts start blank and the progress bar
 * starts hidden.
 */
#include "app/scenes/store/book_tile.h"

#include "app/scenes/store/theme.h"
#include "app/scenes/store/widgets.h"
#include "store/edition/zu_collection_tile.h"

using namespace StoreUi;

namespace StoreScreens {
namespace {

constexpr float CARD_INSET = 14, BADGE = 130, BAR_HEIGHT = 44, LABEL_HEIGHT = 80;

void Badges(SceneObject& card, BookStore::UI::Book& tile) {
    Ui::Button& remove =
        RoundButton(card, "Delete", Theme::RED, "ui/icons/trash", Bind(&tile, &BookStore::UI::Book::DeleteBook));
    remove.GetRectTransform().Place({1, 1}, {-20, -20}, Vec2(BADGE * 1.3f));
    tile.deleteGo = remove.Object();
    Ui::Image& download = Picture(card, "ui/round", Theme::BLUE, "NotDownloaded");
    download.GetRectTransform().Place({1, 0}, {-24, 30}, Vec2(BADGE));
    download.SetRaycastTarget(false);
    Picture(download.Object(), "ui/icons/download").GetRectTransform().Stretch({0.25f, 0.28f}, {0.75f, 0.78f});
    tile.downloadGo = download.Object();
    Ui::Image& updated = Picture(card, "ui/round", Theme::ORANGE, "Updated");
    updated.GetRectTransform().Place({0, 0}, {24, 30}, Vec2(BADGE));
    updated.SetRaycastTarget(false);
    Picture(updated.Object(), "ui/icons/check").GetRectTransform().Stretch({0.25f, 0.28f}, {0.75f, 0.78f});
    tile.updatedGo = updated.Object();
}

void Label(SceneObject& card, BookStore::UI::Book& tile) {
    SceneObject& bar = Ui::AddRect(card, "Label").Object();
    // The pivot is the label's top left corner, so it sticks out 20 units left of the card and 20
    // above it.
    Ui::RectOf(bar).Place({0, 1}, {-20, 20}, {220, LABEL_HEIGHT}).SetPivot({0, 1});
    auto& image = bar.AddComponent<Ui::Image>();
    image.SetSprite(Ui::Sprite::Packaged("ui/button", Ui::Padding::All(36), 2));
    image.SetRaycastTarget(false);
    tile.labelBar = image;
    // The qualifier is needed: the two-argument Label of this file hides the widget of the same
    // name.
    tile.labelText = StoreUi::Label(Ui::AddRect(bar).Stretch({20, 20, 6, 14}).Object(), "", Theme::SMALL_SIZE * 0.8f,
                                    Theme::WHITE, TextAnchor::MiddleCenter);
}

void ProgressBar(SceneObject& card, BookStore::UI::Book& tile) {
    Ui::Image& track = Panel(card, Theme::WHITE.WithAlpha(0.9f), "Progress");
    // Anchored to the card's bottom edge, so the negative top inset is a height: from 40 up to 84
    // leaves the 44 of BAR_HEIGHT.
    track.GetRectTransform().Stretch({0, 0}, {1, 0}, {40, 40, -BAR_HEIGHT - 40, 40});
    track.SetRaycastTarget(false);
    Ui::Image& fill = Panel(track.Object(), Theme::GREEN, "Fill");
    // Both horizontal anchors sit at the left edge, so the fill shows no width until its rect is
    // changed through downloadProgress.
    fill.GetRectTransform().Stretch({0, 0}, {0, 1}, Ui::Padding::All(6));
    fill.SetRaycastTarget(false);
    tile.downloadProgress = fill.GetRectTransform();
    tile.downloadProgressBar = track.Object();
    track.Object().SetActive(false);
}

}  // namespace

// Tile must derive from the plain book, as the helpers take that type. The body is visible only
// here, so a new kind of tile needs its own function in this file.
template <class Tile>
Tile& BuildBookTile(SceneObject& object) {
    Ui::RectOf(object).SetSize({Theme::TILE_WIDTH, Theme::TILE_HEIGHT});
    auto& tile = object.AddComponent<Tile>();
    Ui::Image& card = Panel(object, Theme::WHITE, "Card");
    card.GetRectTransform().Stretch();
    card.SetRaycastTarget(false);
    auto& cover =
        Ui::AddRect(card.Object(), "Cover").Stretch(Ui::Padding::All(CARD_INSET)).Object().AddComponent<Ui::RawImage>();
    cover.SetColor(Theme::CREAM);
    tile.coverImage = cover;
    tile.titleText = StoreUi::Label(Ui::AddRect(cover.Object(), "Title").Stretch(Ui::Padding::All(30)).Object(), "",
                                    Theme::BODY_SIZE * 0.8f, Theme::INK, TextAnchor::MiddleCenter);
    Badges(card.Object(), tile);
    Label(card.Object(), tile);
    ProgressBar(card.Object(), tile);
    return tile;
}

BookStore::UI::Book& BookTile(SceneObject& object) {
    return BuildBookTile<BookStore::UI::Book>(object);
}

BookStore::UI::Book& EditionBookTile(SceneObject& object) {
    return BuildBookTile<ZuBook>(object);
}

}  // namespace StoreScreens
