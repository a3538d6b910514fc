#include "builder/library/popup_book.h"

#include <fmt/format.h>

#include <vector>

#include "builder/art/narration.h"
#include "builder/library/popup_book_art.h"
#include "builder/library/popup_book_scenes.h"

namespace BookBuilder::PopupBook {
namespace {

namespace Art = PopupArt;

/// The HUD's camera sees 29 units from top to bottom; on a screen of 16:9 its buttons sit this far from the middle.
constexpr float HUD_X = 22.8f, HUD_Y = 11.6f;
constexpr Vec2 HUD_BUTTON{3.8f, 3.8f};
/// Buttons drawn on the pages are placed by their nodes; their own look is never shown.
constexpr Vec2 UNSEEN{0.01f, 0.01f};
constexpr Color32 HIGHLIGHT{214, 40, 110, 255};

Node HudButton(int id, const std::string& uiType, const std::string& face, Vec2 at, int targetScene = 0) {
    Table record = Button(uiType, "hud-" + face, "hud-" + face + "-pressed", HUD_BUTTON);
    if (targetScene) record.Set("target_scene", targetScene);
    // Kept near the screen's edge, however wide the screen is.
    record.Set("anchored", true);
    return Node(uiType, id).At({at.x, at.y, -1}).RenderOrder(1).Component("button", record);
}

Scene Hud() {
    return Scene("Buttons", "hud", HUD)
        .Add(Node("Camera", HUD + 9).At({0, 0, -10}).Component("camera", Camera({0, 0, 0, 255})))
        .Add(HudButton(PREVIOUS, "PREV", "previous", {-HUD_X, -HUD_Y}))
        .Add(HudButton(NEXT, "NEXT", "next", {HUD_X, -HUD_Y}))
        .Add(HudButton(HOME, "EXIT", "home", {-HUD_X, HUD_Y}))
        .Add(HudButton(CONTENTS_BUTTON, "CONTENTS", "contents", {HUD_X, HUD_Y}, CONTENTS));
}

/// A node whose button covers `box` of the spread, in page units from its top left, as the 3D book reads it.
Node PageButton(std::string name, int id, const Rect& box, const std::string& uiType, int targetScene = 0) {
    Table record = Button(uiType, "unseen", "unseen", UNSEEN);
    if (targetScene) record.Set("target_scene", targetScene);
    return Node(std::move(name), id)
        .At({box.x, box.y, 0})
        .Scale({box.width, box.height, 1})
        .Component("button", record);
}

/// A page of pictures whose buttons are tabs drawn over its right page, under the keys that begin with `key`.
Scene TabbedPage(const std::string& name, int id, const std::string& key) {
    return Scene(name, "contents", id)
        .Set("left_page", key + "-left")
        .Set("right_page", key + "-right")
        .Set("text", key + "-tabs")
        .Set("karaoke", "no-words")
        .Set("active", key + "-buttons");
}

void AddTabPictures(Book& book, const std::string& key, const Art::Spread& spread, const std::vector<Art::Tab>& tabs) {
    book.AddPicture(key + "-left", spread.left)
        .AddPicture(key + "-right", spread.right)
        .AddPicture(key + "-tabs", Art::TabsLayer(tabs))
        .AddPicture(key + "-buttons", Art::ButtonMap(tabs));
}

/// The title on the left, and a tab for each chapter on the right.
void AddContents(Book& book, const PopupStory& story) {
    Scene contents = TabbedPage(story.contents, CONTENTS, "contents");
    std::vector<Art::Tab> tabs;
    for (int i = 0; i < CHAPTERS; ++i) {
        const Rect box = Art::ChapterButton(i);
        contents.Add(PageButton(story.chapterTitles[i], FIRST_CHAPTER_BUTTON + i, box, "CONTENTS", ReadPage(i)));
        tabs.push_back({box, fmt::format("{}. {}", i + 1, story.chapterTitles[i]), Art::ChapterColour(i)});
    }
    book.Add(contents);
    AddTabPictures(book, "contents", Art::ContentsSpread(story), tabs);
}

/// "The End", with a tab that goes back to the contents and one that goes back to the store.
void AddEnding(Book& book, const PopupStory& story) {
    const std::vector<Art::Tab> tabs{{Art::EndingButton(0), story.readAgain, Art::ChapterColour(0)},
                                     {Art::EndingButton(1), story.toShelf, Art::ChapterColour(2)}};
    book.Add(TabbedPage(story.theEnd, ENDING, "ending")
                 .Add(PageButton(story.readAgain, READ_AGAIN, tabs[0].box, "CONTENTS", CONTENTS))
                 .Add(PageButton(story.toShelf, TO_SHELF, tabs[1].box, "EXIT")));
    AddTabPictures(book, "ending", Art::EndingSpread(story), tabs);
}

/// A chapter read aloud: its picture on the left page, its words on the right, lit as the narration reaches them.
void AddReadPage(Book& book, const PopupStory& story, int chapter) {
    const int id = ReadPage(chapter);
    const std::string key = "chapter-" + std::to_string(chapter + 1);
    const Narration narration = Narrate(story.chapters[chapter], story.locale);
    Art::ReadLayers layers = Art::ReadPageLayers(narration.words, LISTEN);
    book.Add(Scene(story.chapterTitles[chapter], "read_page", id)
                 .Set("left_page", key + "-left")
                 .Set("right_page", key + "-right")
                 .Set("text", key + "-text")
                 .Set("karaoke", key + "-words")
                 .Set("active", key + "-buttons")
                 .Add(Node("Narration", id + NARRATION)
                          .Component("audio", Table{{"key", key + "-narration"}})
                          .Component("karaoke", KaraokeRecord(layers.timings, HIGHLIGHT)))
                 .Add(PageButton("Listen again", id + LISTEN, Art::ListenButton(), "RESTART_SCENE"))
                 .Add(Action("Karaoke", id + 10)
                          .Object(id + NARRATION)
                          .AutoStart()
                          .Set("highlight_type", "word")
                          .Set("tag", "narration")));
    const Art::Spread spread = Art::ChapterSpread(chapter);
    book.AddPicture(key + "-left", spread.left)
        .AddPicture(key + "-right", spread.right)
        .AddPicture(key + "-text", layers.text)
        .AddPicture(key + "-words", layers.words)
        .AddPicture(key + "-buttons", layers.buttons)
        .AddSound(key + "-narration", narration.samples, SoundFormat::Opus);
}

void AddHud(Book& book) {
    book.Add(Hud());
    for (const char* face : {"previous", "next", "home", "contents"}) {
        book.AddPicture(std::string("hud-") + face, Art::HudButton(face, false))
            .AddPicture(std::string("hud-") + face + "-pressed", Art::HudButton(face, true));
    }
    book.AddPicture("unseen", Picture(4, 4, {}));
}

void AddCover(Book& book, const PopupStory& story) {
    book.Set("settings", Table{{"cover-front", "cover-front"},
                               {"cover-back", "cover-back"},
                               {"cover-inside-left", "endpaper"},
                               {"cover-inside-right", "endpaper"},
                               {"cover-binding", "binding"},
                               {"cover-page-side", "page-edges"}});
    book.AddPicture("cover-front", Art::CoverFront(story))
        .AddPicture("cover-back", Art::CoverBack())
        .AddPicture("endpaper", Art::Endpaper())
        .AddPicture("binding", Art::Binding())
        .AddPicture("page-edges", Art::PageEdges());
}

}  // namespace

Book Make(const std::string& locale) {
    const PopupStory& story = PopupStoryIn(locale);
    Book book(locale == "en" ? "where-did-the-moon-go" : "where-did-the-moon-go-" + locale);
    book.Set("name", story.title).Set("type", "3d").Set("locales", List{locale});
    AddCover(book, story);
    AddHud(book);
    AddContents(book, story);
    for (int chapter = 0; chapter < CHAPTERS; ++chapter) {
        AddReadPage(book, story, chapter);
        AddStandingScene(book, story, chapter);
    }
    AddEnding(book, story);
    AddSceneSounds(book);
    book.AddPicture("no-words", Art::NoWords());
    return book;
}

ListedBook Listing(const std::string& locale) {
    constexpr int ENGLISH_ID = 3, RUSSIAN_ID = 103;
    return {.id = locale == "en" ? ENGLISH_ID : RUSSIAN_ID,
            .language = locale,
            .title = PopupStoryIn(locale).title,
            .color = 0x4B5AA6,
            .webp = true,
            .medium = true};
}

}  // namespace BookBuilder::PopupBook
