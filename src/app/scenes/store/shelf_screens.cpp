// The wall, and the two shelves in their scroll views.

#include "app/scenes/store/book_tile.h"
#include "app/scenes/store/screens.h"
#include "app/scenes/store/widgets.h"
#include "engine/render/packaged_art.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "store/edition/zu_book_store.h"
#include "store/edition/zu_collection_tile.h"
#include "store/edition/zu_cross_promo_banner.h"
#include "store/screens/localized/localize_image.h"
#include "store/screens/shelves/books.h"
#include "store/screens/shelves/decorations.h"
#include "tween/widgets/custom_scroll_rect.h"
#include "tween/widgets/non_drawing_graphic.h"

using namespace StoreUi;
using Fit = Ui::ContentSizeFitter::Fit;

namespace StoreScreens {
namespace {

constexpr float WALLPAPER_TILE = 512, PLANK_BORDER = 40, SHELF_TOP_PADDING = 40;
// Both promo sizes have the ratio 10:3 (1200 / 360 and 760 / 228), so one picture fits either
// without distortion. Keep the ratio when changing one of them.
constexpr Vec2 PROMO_SIZE{1200, 360}, EDITION_PROMO_SIZE{Theme::COLLECTION_WIDTH, 228};
constexpr Vec2 SOON_SIZE{Theme::TILE_WIDTH * 1.15f, Theme::TILE_HEIGHT * 1.15f}, BANNER_SIZE{680, 300};
constexpr Vec2 DECOR_SIZE{300, 300};
// These codes are both the keys of the localized pictures and the endings of their packaged names,
// as in "ui/words/owl_ru". A new code here needs a coming_soon picture and an owl picture with its
// pressed form; the owl's sounds are named separately in Owl.
constexpr const char* LANGUAGES[] = {"en", "ru"};

/// A scroll view below the menu bar, filling the rest of the screen.
CustomScrollRect& ScrollView(SceneObject& canvas, std::string name, bool horizontal) {
    SceneObject& view = Ui::AddRect(canvas, std::move(name)).Stretch({0, 0, Theme::MENU_HEIGHT, 0}).Object();
    // Clips the content to the view, so that rows scrolled upwards do not draw over the menu bar
    // above it.
    view.AddComponent<Ui::RectMask>();
    view.AddComponent<NonDrawingGraphic>();
    auto& scroll = view.AddComponent<CustomScrollRect>();
    // A view scrolls along one axis, and Content must get the same flag, since it pins its
    // rectangle and picks its layout for that axis.
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return scroll;
}

Ui::Image& Plank(SceneObject& parent) {
    auto& plank = Ui::AddRect(parent, "Plank").Object().AddComponent<Ui::Image>();
    // The border is set on the left and right alone, so the ends of the plank keep their shape
    // while its middle stretches to the width of the shelf.
    plank.SetSprite(Ui::Sprite::Packaged("ui/shelf", {PLANK_BORDER, PLANK_BORDER, 0, 0}));
    plank.SetRaycastTarget(false);
    return plank;
}

SceneObject& BookShelf(SceneObject& object) {
    object.AddComponent<Ui::RectTransform>();
    // The height must stay equal to the row pitch of the grid in Shelf, or the books drift away
    // from their planks row by row. The zero width leaves the width to the column.
    object.AddComponent<Ui::LayoutElement>().SetMinSize({0, Theme::ROW_HEIGHT});
    // Both anchors lie on the bottom edge, so the negative top inset raises the plank's top: it
    // covers the lowest 120 units of the 560-unit row.
    Plank(object).GetRectTransform().Stretch({0, 0}, {1, 0}, {0, 0, -Theme::SHELF_PLANK_HEIGHT, 0});
    return object;
}

SceneObject& CollectionPlank(SceneObject& object) {
    object.AddComponent<Ui::RectTransform>();
    // The insets count from the bottom edge: the top lies 150 units above it and the bottom 30,
    // which leaves the plank 120 high. The -40 at the sides makes it 40 units wider than its
    // object at either end.
    Plank(object).GetRectTransform().Stretch({0, 0}, {1, 0}, {-40, -40, -Theme::SHELF_PLANK_HEIGHT - 30, 30});
    return object;
}

/// The edition's tile knows the books that ship with it; the plain store's tile opens its books as the shelf does.
template <class Tile>
BookStore::UI::ZuCollection& CollectionTile(SceneObject& object) {
    // The shelf activates a tile once it knows its collection.
    object.SetActive(false);
    Ui::RectOf(object).SetSize({Theme::COLLECTION_WIDTH, Theme::COLLECTION_HEIGHT});
    object.AddComponent<Ui::LayoutElement>().SetMinSize({Theme::COLLECTION_WIDTH, Theme::COLLECTION_HEIGHT});
    auto& tile = object.AddComponent<Tile>();
    // Both instances of this template return the base type, so the choice between book templates
    // has to be made here, from the type of the tile.
    tile.bookTemplate = std::is_same_v<Tile, ZuZuCollection> ? EditionBookTile : BookTile;
    Panel(object, Theme::WHITE.WithAlpha(0.55f), "Card").GetRectTransform().Stretch({0, 0, 0, 60});
    SceneObject& banner = Panel(object, Theme::WHITE, "Banner").Object();
    Ui::RectOf(banner).Place({0.5f, 1}, {0, -20}, BANNER_SIZE);
    // The inset of 12 leaves a white frame around the picture, which is 656 by 276 inside the 680
    // by 300 banner.
    auto& picture = Ui::AddRect(banner, "Picture").Stretch(Ui::Padding::All(12)).Object().AddComponent<Ui::RawImage>();
    auto& tap = picture.Object().AddComponent<Ui::Button>();
    tap.onClick.Add(Bind(&tile, &BookStore::UI::ZuCollection::OnTapBanner));
    tile.banner = picture;
    Ui::Image& soon = Picture(object, "ui/coming_soon", Colors::WHITE, "Soon");
    auto& words = soon.Object().AddComponent<LocalizeImage>();
    // The loop variable is a std::string rather than a const char*, so that + joins it to the name
    // of the picture.
    for (const std::string language : LANGUAGES)
        words.languages.push_back({language, Ui::Sprite::Packaged("ui/words/coming_soon_" + language)});
    soon.GetRectTransform().Place({0.5f, 0.5f}, {0, -30}, SOON_SIZE);
    // The cover lies over the middle of the tile, and without this it would take the taps meant
    // for what is under it.
    soon.SetRaycastTarget(false);
    tile.soonCover = soon.GetRectTransform();
    Ui::Button& game =
        RoundButton(object, "Game", Theme::GREEN, "ui/icons/play", Bind(&tile, [&tile] { tile.PlayGame(); }));
    game.GetRectTransform().Place({0.5f, 0}, {0, 70}, Vec2(Theme::ROUND_BUTTON * 0.9f));
    tile.game = game.Object();
    return tile;
}

/// What the scroll view moves: a column or row that is as long as `sized`, with `over` laid on top of it.
Ui::RectTransform& Content(CustomScrollRect& scroll, bool horizontal) {
    Ui::RectTransform& content = Ui::AddRect(scroll.Object(), "Content");
    if (horizontal) {
        // Pinned to the left edge at full height, with the pivot on that edge too: when the fitter
        // widens the content it grows to the right, and the first tile stays where it was.
        content.SetPivot({0, 0.5f}).SetAnchors({0, 0}, {0, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({});
        auto& row = content.Object().AddComponent<Ui::HorizontalLayoutGroup>();
        row.SetChildForceExpandWidth(false);
        row.SetPadding({Theme::COLLECTION_SPACING, Theme::COLLECTION_SPACING, 40, 0});
        content.Object().AddComponent<Ui::ContentSizeFitter>(Fit::PreferredSize, Fit::Unconstrained);
    } else {
        // The same for a column: pinned to the top at full width, so added shelves lengthen it
        // downwards. The fitter sets the height and leaves the width to the anchors.
        content.SetPivot({0.5f, 1}).SetAnchors({0, 1}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({});
        auto& column = content.Object().AddComponent<Ui::VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        column.SetPadding({0, 0, SHELF_TOP_PADDING, Theme::MARGIN});
        content.Object().AddComponent<Ui::ContentSizeFitter>(Fit::Unconstrained, Fit::PreferredSize);
    }
    scroll.content = content;
    return content;
}

/// An owl right of the banner under the shelves (the collections' banner stands at the left), whose sign says in the
/// store's language what it says when tapped.
void Owl(SceneObject& row) {
    SceneObject& object = Ui::AddRect(row, "Owl").Object();
    // The offset runs from the middle of the row to the middle of the owl: (1200 + 300) / 2 + 60 =
    // 810. The owl then spans 660 to 960, a margin of 60 beyond the banner's right edge at 600.
    Ui::RectOf(object).Place({0.5f, 1}, {(PROMO_SIZE.x + DECOR_SIZE.x) / 2 + Theme::MARGIN, 0}, DECOR_SIZE);
    object.AddComponent<Ui::Image>().SetSprite(Ui::Sprite::Packaged("ui/words/owl_en"));
    auto& button = object.AddComponent<Ui::Button>();
    auto& owl = object.AddComponent<BookStore::UI::Decor>();
    owl.audioClip_en = AudioClip::Packaged("decor_owl_en");
    owl.audioClip_ru = AudioClip::Packaged("decor_owl_ru");
    button.onClick.Add(Bind(&owl, &BookStore::UI::Decor::PlaySound));
    auto& sign = object.AddComponent<LocalizeButton>();
    for (const std::string language : LANGUAGES) {
        const std::string name = "ui/words/owl_" + language;
        sign.languages.push_back(
            {language, Ui::Sprite::Packaged(name), {.pressed = Ui::Sprite::Packaged(name + "_pressed")}});
    }
}

/// A banner for other applications, under the shelves.
void CrossPromo(SceneObject& column, BookStore::BookStore& hub) {
    SceneObject& row = Ui::AddRect(column, "CrossPromo").Object();
    // The owl and the banner are placed by hand and give the column no size of their own, so the
    // row states its height: 360 for the banner and 60 of space below it.
    row.AddComponent<Ui::LayoutElement>().SetMinSize({0, PROMO_SIZE.y + Theme::MARGIN});
    Owl(row);
    SceneObject& object = Ui::AddRect(row, "Banner").Object();
    Ui::RectOf(object).Place({0.5f, 1}, {}, PROMO_SIZE);
    auto& banner = object.AddComponent<CrossPromoBanner>();
    banner.bookStore = hub;
    auto& picture = Ui::AddRect(object, "Picture").Stretch().Object().AddComponent<Ui::RawImage>();
    picture.Object().AddComponent<Ui::Button>().onClick.Add(Bind(&banner, &CrossPromoBanner::OnBannerClick));
    // The picture starts hidden and the packaged one visible, so the place is not blank before the
    // banner has something to show. The component holds references to both.
    picture.Object().SetActive(false);
    banner.image = picture;
    banner.defaultBanner = Picture(object, "ui/cross_promo", Colors::WHITE, "Default").Object();
}

/// The edition's banner for other applications, at the end of the row of collections, with a button for the
/// edition's own banner beneath it.
void EditionCrossPromo(SceneObject& row, BookStore::BookStore& hub) {
    SceneObject& card = Ui::AddRect(row, "CrossPromo").Object();
    // The card has the size of a collection's tile, so it stands in the row like one more
    // collection.
    card.AddComponent<Ui::LayoutElement>().SetMinSize({Theme::COLLECTION_WIDTH, Theme::COLLECTION_HEIGHT});
    auto& banner = card.AddComponent<ZuCrossPromoBanner>();
    banner.bookStore = hub;
    SceneObject& frame = Ui::AddRect(card, "Banner").Object();
    // Measured from the middle of the card, the banner spans 6 to 234 above it, and the button
    // below is centred 200 under it, so the two do not touch.
    Ui::RectOf(frame).Place({0.5f, 0.5f}, {0, 120}, EDITION_PROMO_SIZE);
    auto& picture = Ui::AddRect(frame, "Picture").Stretch().Object().AddComponent<Ui::RawImage>();
    picture.Object().AddComponent<Ui::Button>().onClick.Add(Bind(&banner, &CrossPromoBanner::OnBannerClick));
    picture.Object().SetActive(false);
    banner.image = picture;
    Ui::Image& fallback = Picture(frame, "ui/cross_promo", Colors::WHITE, "Default");
    fallback.GetRectTransform().Stretch();
    banner.defaultBanner = fallback.Object();
    Ui::Button& more =
        PillButton(card, "MoreBooks", Theme::ORANGE, "more_books", Bind(&banner, &CrossPromoBanner::OnStoreClick));
    more.GetRectTransform().Place({0.5f, 0.5f}, {0, -200}, {560, Theme::BUTTON_HEIGHT});
}

/// A layer over the whole content that its layout leaves alone.
SceneObject& Overlay(Ui::RectTransform& content, std::string name) {
    SceneObject& layer = Ui::AddRect(content.Object(), std::move(name)).Stretch().Object();
    // Without this the content's layout group would place the layer after its other children and
    // count it into the length that the fitter computes.
    layer.AddComponent<Ui::LayoutElement>().SetIgnoreLayout(true);
    return layer;
}

}  // namespace

void Wallpaper(SceneObject& canvas) {
    auto& wall = Ui::AddRect(canvas, "Wallpaper").Stretch().Object().AddComponent<Ui::RawImage>();
    TexturePtr texture = PackagedTexture("ui/wallpaper");
    // Tiling sets texture coordinates beyond 1, which repeat the picture only with this wrap mode.
    // A missing texture skips the step, and the image is then given the null texture.
    if (texture) texture->SetWrap(TextureWrap::Repeat);
    wall.SetTexture(texture);
    wall.SetRaycastTarget(false);
    wall.Object().AddComponent<Tiling>().tileSize = WALLPAPER_TILE;
}

BookStore::UI::Books& Shelf(SceneObject& canvas, BookStore::BookStore& hub) {
    CustomScrollRect& scroll = ScrollView(canvas, "AllBooks", false);
    Ui::RectTransform& content = Content(scroll, false);
    auto& books = scroll.Object().AddComponent<BookStore::UI::Books>();
    books.bookStore = hub;
    books.bookTemplate = BookTile;
    books.shelfTemplate = BookShelf;
    // This column is an ordinary child of the content, so its shelves and the promo row after it
    // decide how far the view scrolls. The books lie in an overlay and add nothing to that.
    SceneObject& shelves = Ui::AddRect(content.Object(), "Shelves").Object();
    shelves.AddComponent<Ui::VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    books.shelvesContainer = shelves;
    CrossPromo(content.Object(), hub);
    // Added after the shelves, so that the books are drawn in front of the planks.
    SceneObject& tiles = Overlay(content, "Books");
    auto& grid = tiles.AddComponent<AnimatedGridLayoutGroup>();
    grid.SetCellSize({Theme::TILE_WIDTH, Theme::TILE_HEIGHT});
    // The vertical spacing fills a tile up to the pitch of a shelf: 450 + 110 = 560.
    grid.SetSpacing({Theme::TILE_SPACING, Theme::ROW_HEIGHT - Theme::TILE_HEIGHT});
    grid.SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // One row of the grid is one shelf, so the column count has to be the number of books that
    // Books puts on a shelf.
    grid.SetConstraintCount(BookStore::UI::Books::BOOKS_PER_SHELF);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    // The top padding comes to 40 + 560 - 450 - 120 + 30 = 60. The first tile then ends at 510,
    // while the first plank begins at 40 + 560 - 120 = 480, so the books stand 30 units into the
    // plank.
    grid.SetPadding(
        {0, 0, SHELF_TOP_PADDING + Theme::ROW_HEIGHT - Theme::TILE_HEIGHT - Theme::SHELF_PLANK_HEIGHT + 30, 0});
    books.booksGridLayout = grid;
    books.booksContainer = tiles;
    hub.scroll1 = scroll;
    hub.books = books;
    return books;
}

BookStore::UI::ZuBooks& CollectionShelf(SceneObject& canvas, BookStore::BookStore& hub) {
    CustomScrollRect& scroll = ScrollView(canvas, "Collections", true);
    Ui::RectTransform& content = Content(scroll, true);
    auto& shelf = scroll.Object().AddComponent<BookStore::UI::ZuBooks>();
    shelf.bookStore = hub;
    shelf.scrollRect = scroll;
    // The edition is told by the hub's class, not by a flag, so the hub must be a ZuBookStore
    // wherever the caller treats the store as the edition.
    const bool edition = dynamic_cast<ZuBookStore*>(&hub) != nullptr;
    // Both instances have the same signature, which lets the conditional choose between them as
    // plain function pointers.
    shelf.zuCollectionTemplate = edition ? CollectionTile<ZuZuCollection> : CollectionTile<BookStore::UI::ZuCollection>;
    shelf.shelfTemplate = CollectionPlank;
    // Added before the tiles, so that the planks are drawn behind them.
    SceneObject& planks = Overlay(content, "Shelves");
    auto& planksRow = planks.AddComponent<Ui::HorizontalLayoutGroup>();
    // The overlay covers the content together with its padding, so the planks need the side
    // padding of 80 that the tiles get from Content, and the same spacing as the row of tiles.
    planksRow.SetPadding({Theme::COLLECTION_SPACING, Theme::COLLECTION_SPACING, 0, 0});
    planksRow.SetSpacing(Theme::COLLECTION_SPACING);
    shelf.shelvesContainer = planks;
    SceneObject& tiles = Ui::AddRect(content.Object(), "Tiles").Object();
    auto& row = tiles.AddComponent<Ui::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::COLLECTION_SPACING);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(TextAnchor::MiddleLeft);
    tiles.AddComponent<Ui::ContentSizeFitter>(Fit::PreferredSize, Fit::Unconstrained);
    shelf.zuBooksContainer = tiles;
    // Comes after the tiles because the content's row places its children in order, which puts the
    // card at the end.
    if (edition) EditionCrossPromo(content.Object(), hub);
    hub.scroll2 = scroll;
    hub.zuBooks = shelf;
    return shelf;
}

}  // namespace StoreScreens
