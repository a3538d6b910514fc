/*
 * Puts together a whole storybook in two languages: the buttons over the pages, the story's pages,
 * a main menu for each language, and the pictures and sounds they use. Scenes refer to pictures
 * and sounds by string keys, and actions to nodes and to each other by number, so both have to
 * agree across the functions. One `Art` object, tied to the book, passes through the builders to
 * collect their pictures and is finished after the last of them.
 */
#include "builder/library/storybook.h"

#include "builder/library/storybook_parts.h"
#include "builder/library/storybook_sounds.h"

namespace BookBuilder {
namespace {

using namespace Story;
using StoryArt::Icon;

// Interface units follow a 16:9 screen; anchors move the corner buttons in to 4:3 or out to wider screens.
constexpr float CORNER_X = 23, CORNER_Y = 11.2f, BUTTON = 4.2f;
constexpr Vec2 MENU_BUTTON{11, 3.6f};
// Menu button pictures have 40 pixels to a unit both ways, 11 * 40 = 440 and 3.6 * 40 = 144, so a
// change to one size needs the same change to the other or the labels stretch.
constexpr IntVec2 MENU_BUTTON_PIXELS{440, 144}, PAPER_PIXELS{1136, 336};

/// A button of the HUD, kept to a side of the screen whatever its shape.
Node HudButton(int id, const std::string& uiType, const std::string& key, Vec2 at, const char* side) {
    // The pressed look is found by name: a button with the key "next" also needs a picture
    // "next-pressed", which `Hud` adds in its loop. Its render order of 90 is above the drawer's
    // 80 and the thumbnails' 81.
    return Node(uiType, id)
        .At({at.x, at.y, -1})
        .RenderOrder(90)
        .Component("button", Button(uiType, key, key + "-pressed", {BUTTON, BUTTON}))
        .Component("anchor", Table{{"side", side}, {"zoom", 1.0f}});
}

/// The buttons over every page: back, on, home, and a drawer of page thumbnails that slides up from the bottom.
Scene Hud(Art& art) {
    const std::pair<Icon, const char*> icons[] = {
        {Icon::Previous, "previous"}, {Icon::Next, "next"}, {Icon::Home, "home"}};
    // These keys are the ones that the `HudButton` calls below pass on, so a renamed key has to
    // change in both places.
    for (const auto& [icon, key] : icons) {
        art.Add(key, StoryArt::RoundButton(icon, false, 192));
        art.Add(std::string(key) + "-pressed", StoryArt::RoundButton(icon, true, 192));
    }
    // The tab is shown 8 by 1.5 units, which gives 64 pixels to a unit in both directions.
    art.Add("drawer", StoryArt::DrawerTab({512, 96}, false));
    art.Add("drawer-pressed", StoryArt::DrawerTab({512, 96}, true));
    // The tab is 1.5 high, so 0.75 above the bottom edge of the view lets it rest on that edge.
    constexpr float DRAWER_Y = -VIEW / 2 + 0.75f, DRAWER_RISE = 6.4f;
    // The strip's step is the gap between its thumbnails.
    constexpr Vec2 THUMBNAIL{4.8f, 3.6f};
    // The step, 4.8 + 0.5 = 5.3, serves only to centre the strip; the panel itself is given the
    // gap.
    constexpr float THUMBNAIL_GAP = 0.5f, THUMBNAIL_STEP = THUMBNAIL.x + THUMBNAIL_GAP;
    // The thumbnails are a child of the panel and so rise with it. Their origin lies 3.6 below the
    // tab's centre, which is 2.85 below the screen's edge while closed and, after the rise of 6.4,
    // 3.55 above it. Half the strip's length to the left centres it: ten pages would start at
    // -26.5.
    return Scene("Buttons", "hud", HUD)
        .Add(CameraNode(HUD + 1))
        .Add(HudButton(HUD + 2, "PREV", "previous", {-CORNER_X, -CORNER_Y}, "left"))
        .Add(HudButton(HUD + 3, "NEXT", "next", {CORNER_X, -CORNER_Y}, "right"))
        .Add(HudButton(HUD + 4, "MAIN_MENU", "home", {-CORNER_X, CORNER_Y}, "left"))
        .Add(Node("PANEL", HUD + 5)
                 .At({0, DRAWER_Y, -1})
                 .RenderOrder(80)
                 .Component("button", Table{{"ui_type", "PANEL"},
                                            {"normal", QuadLook("drawer", {8, 1.5f})},
                                            {"active", QuadLook("drawer-pressed", {8, 1.5f})},
                                            {"movement", Vec2(0, DRAWER_RISE)}})
                 .Add(Node("Thumbnails", HUD + 6)
                          .At({-PAGE_COUNT * THUMBNAIL_STEP / 2, -3.6f, 0})
                          .RenderOrder(81)
                          .Component("pages_panel", Table{{"size", THUMBNAIL}, {"step", Vec2(THUMBNAIL_GAP, 0)}})));
}

/// The main menu of one language: the title, the two ways to read, and a button for the other language, which
/// opens the book at its first page in that language.
Scene Menu(Art& art, int id, const std::string& language) {
    // The choice is a plain switch between two languages: anything other than "en" leads back to
    // English.
    const std::string other = language == "en" ? "ru" : "en";
    // `change` is crossed on purpose: its English entry is the Russian word and the other way
    // round, so each menu names the language it leads to in that language's own script.
    const Told toMe{"Read to me", "Читать мне"}, myself{"Read myself", "Читаю сам"}, change{"Русский", "English"};
    // Both menus put their pictures into the same book, so each key carries the language, as in
    // "read-to-me-en" and "read-to-me-ru"; without it the two menus would claim the same keys.
    const std::string title = "title-" + language, toMeKey = "read-to-me-" + language;
    const std::string myselfKey = "read-myself-" + language, changeKey = "language-" + language;
    art.Add(title, StoryArt::Title(StoryTitle().In(language), {1600, 260}));
    const std::pair<std::string, std::string> labels[] = {
        {toMeKey, toMe.In(language)}, {myselfKey, myself.In(language)}, {changeKey, change.In(language)}};
    for (const auto& [key, label] : labels) {
        art.Add(key, StoryArt::LabelButton(label, false, MENU_BUTTON_PIXELS));
        art.Add(key + "-pressed", StoryArt::LabelButton(label, true, MENU_BUTTON_PIXELS));
    }
    // Actions are named by number before they are added, since each link points ahead to the next.
    // A tap on the language button runs its tween, then changes the language, and only then opens
    // the first page, so that the page opens in the new language. `music` is shared too: the
    // volume action at the end uses it to find the lullaby.
    const int tapLanguage = id + 50, changeLanguage = id + 51, firstPage = id + 52, music = id + MUSIC;
    return Scene(language == "en" ? "Menu" : "Меню", "mainmenu", id)
        // English is also the book's language where none is chosen, as in the book makers' test scene.
        .Set("locales", language == STORY_LANGUAGES.front() ? List{language, "default"} : List{language})
        .Add(CameraNode(id + 1))
        .Add(Sprite("Landscape", id + 2, "land1", {0, 0}, {WIDE, VIEW}, 0))
        .Add(Sprite("Title", id + 3, title, {0, 8.6f}, {30, 4.9f}, 20))
        .Add(FigureNode(art, id + 4, {"glowing-star", {0, 1}, 7}))
        .Add(FigureNode(art, id + 5, {"hedgehog", {-14, -9.5f}, 6}))
        .Add(FigureNode(art, id + 6, {"owl", {14.5f, -9}, 6}))
        .Add(Node("READ_TO_ME", id + 7)
                 .At({-6.5f, -6, -1})
                 .RenderOrder(30)
                 .Component("button", Button("READ_TO_ME", toMeKey, toMeKey + "-pressed", MENU_BUTTON)))
        .Add(Node("READ_MYSELF", id + 8)
                 .At({6.5f, -6, -1})
                 .RenderOrder(30)
                 .Component("button", Button("READ_MYSELF", myselfKey, myselfKey + "-pressed", MENU_BUTTON)))
        .Add(Sprite("Language", id + 9, changeKey, {0, -11}, MENU_BUTTON * 0.8f, 30))
        .Add(Action("TapTween", tapLanguage)
                 .AutoStart()
                 .Set("objects", List{id + 9})
                 .Set("animate", true)
                 .Time(0.2f)
                 .Set("audio", Table{{"key", "twinkle"}})
                 .On("Complete", changeLanguage))
        .Add(Action("ChangeLanguage", changeLanguage).Set("locale", other).On("Complete", firstPage))
        .Add(Action("ChangeScene", firstPage).Set("scene", PageId(0)))
        .Add(Tap(id + 54, List{id + 4, id + 5, id + 6}, "twinkle", {"Hello!", "Привет!"}))
        .Add(Action("Audio", music)
                 .AutoStart()
                 .Set("audio", Table{{"key", "lullaby"}})
                 .Set("loop", true)
                 .Set("global", true)
                 .Set("tag", "music"))
        // Back at the menu, the lullaby that a page's reading left soft grows loud again.
        .Add(Action("Volume", id + 55).AutoStart().Set("action", music).Set("volume", 1).Time(1.5f));
}

}  // namespace

// The order matters at the end: the HUD, the pages and both menus all add pictures through `art`,
// so `Finish` has to follow the last of them. Sounds go straight to the book and do not depend on
// it.
Book StoryBook(const std::string& uuid) {
    Book book(uuid);
    book.Set("name", StoryTitle().en).Set("locales", List{"en", "ru"});
    Art art(book);
    art.Add("paper", StoryArt::Paper(PAPER_PIXELS));
    book.Add(Hud(art));
    // The scenes are taken by reference, not const, so that each can be moved into the book
    // instead of copied.
    for (Scene& scene : StoryScenes(book, art)) book.Add(std::move(scene));
    // The menus show the first page's landscape, made with it.
    book.Add(Menu(art, MENU, "en"));
    // A menu numbers its nodes and actions from its base, up to base + 55 besides the music, so
    // the two bases must lie further apart than that.
    book.Add(Menu(art, MENU_RU, "ru"));
    art.Finish();
    // The key must stay the one that the menus' music action plays.
    book.AddSound("lullaby", StorySounds::Lullaby().samples, SoundFormat::Ogg);
    const std::pair<const char*, Synth::Sound> effects[] = {{"twinkle", StorySounds::Twinkle()},
                                                            {"bump", StorySounds::Bump()},
                                                            {"sniff", StorySounds::Sniff()},
                                                            {"hoot", StorySounds::Hoot(false)},
                                                            {"hoot-high", StorySounds::Hoot(true)},
                                                            {"whoosh", StorySounds::Whoosh()},
                                                            {"boing", StorySounds::Boing()},
                                                            {"ribbit-low", StorySounds::Ribbit(0)},
                                                            {"ribbit-mid", StorySounds::Ribbit(1)},
                                                            {"ribbit-high", StorySounds::Ribbit(2)},
                                                            {"celebration", StorySounds::Celebration()}};
    // Binding by reference avoids a copy of each sound's samples while looping.
    for (const auto& [key, sound] : effects) book.AddSound(key, sound.samples);
    return book;
}

}  // namespace BookBuilder
