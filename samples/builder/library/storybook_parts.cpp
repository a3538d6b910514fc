#include "builder/library/storybook_parts.h"

#include <algorithm>

#include "builder/art/emoji.h"
#include "builder/art/narration.h"
#include "builder/karaoke.h"

namespace BookBuilder::Story {
namespace {

/// How many pixels of an emoji picture stand for a unit of the page: a little more than a 1080-line screen shows.
constexpr int PIXELS_PER_UNIT = 48;

// The words lie on a sheet of paper at the top of the page, clear of the home button in the top left corner of a
// 4:3 screen.
constexpr float TEXT_Y = 9.9f;
constexpr Vec2 WORDS_SIZE{26.4f, 6.6f}, PAPER_SIZE{28.4f, 8.4f};
constexpr IntVec2 WORDS_PIXELS{1690, 422};
constexpr int WORDS_PIXEL_SIZE = 88;
/// Thumbnails are the middle 4:3 of a page, an eighth of the landscape's size.
constexpr int THUMBNAIL_HALVINGS = 3;

/// A mesh record with a variant per language draws them all with the karaoke shader, in ink.
Table WithLook(Table variants) {
    variants.Set("shader", "Karaoke");
    variants.Set("color", INK);
    return variants;
}

/// The page's words, read aloud in each language and lit as they are heard.
Node WordsNode(Book& book, int page, int index) {
    const std::string stem = "page" + std::to_string(index + 1);
    std::map<std::string, List> timings;
    for (const std::string& language : STORY_LANGUAGES) {
        const Narration narration = Narrate(StoryLines()[index].In(language), language);
        const KaraokeText words = SetKaraoke(narration.words, WORDS_PIXELS, WORDS_PIXEL_SIZE);
        book.AddPicture(stem + "-words-" + language, words.picture);
        book.AddSound(stem + "-voice-" + language, narration.samples, SoundFormat::Ogg);
        timings[language] = words.timings;
    }
    return Node("Words", page + WORDS)
        .At({0, TEXT_Y, -2})
        .RenderOrder(61)
        .Component("mesh", WithLook(ByLanguage([&](const std::string& language) {
                       return KaraokeLook(stem + "-words-" + language, WORDS_SIZE, INK);
                   })))
        .Component("audio",
                   ByLanguage([&](const std::string& language) { return Table{{"key", stem + "-voice-" + language}}; }))
        .Component("karaoke",
                   Table{{"timings", ByLanguage([&](const std::string& language) { return timings[language]; })},
                         {"highlight_color", LIT}});
}

/// The page in small, for the drawer of pages: its landscape and figures, without words.
Picture Thumbnail(const Picture& landscape, const std::vector<Figure>& figures) {
    const Bitmap& land = landscape.Pixels();
    const int width = land.Height() * 4 / 3, left = (land.Width() - width) / 2;
    Bitmap middle({width, land.Height()});
    for (int y = 0; y < land.Height(); ++y) {
        for (int x = 0; x < width; ++x) middle.At(x, y) = land.At(left + x, y);
    }
    for (int i = 0; i < THUMBNAIL_HALVINGS; ++i) middle = middle.Halved();
    Picture thumbnail(std::move(middle));
    const float scale = static_cast<float>(thumbnail.Pixels().Height()) / VIEW;
    const Vec2 centre = Vec2(thumbnail.Pixels().Size()) / 2.0f;
    for (const Figure& figure : figures) {
        const int side = std::max(2, static_cast<int>(figure.size * scale));
        const Vec2 corner = centre + figure.at * scale - static_cast<float>(side) / 2;
        thumbnail.Draw(BookBuilder::Emoji(figure.emoji, side), IntVec2(glm::round(corner)));
    }
    return thumbnail;
}

}  // namespace

std::string Art::Emoji(const std::string& name, float units) {
    int& side = sides[name];
    side = std::max(side, std::min(1024, static_cast<int>(units * PIXELS_PER_UNIT)));
    return "emoji-" + name;
}

void Art::Finish() {
    for (const auto& [name, side] : sides) book.AddPicture("emoji-" + name, BookBuilder::Emoji(name, side));
}

Table ByLanguage(const std::function<Value(const std::string&)>& each) {
    Table table = Table::New();
    for (const std::string& language : STORY_LANGUAGES) table.Set(language, each(language));
    table.Set("default", each(STORY_LANGUAGES.front()));
    return table;
}

Table RussianText(const std::string& text) {
    return Table{{"ru", Table{{"text", text}}}};
}

Node CameraNode(int id) {
    return Node("Camera", id).At({0, 0, -10}).Component("camera", Camera(NIGHT));
}

Node Sprite(const std::string& name, int id, const std::string& key, Vec2 at, Vec2 size, int order) {
    return Node(name, id).At({at.x, at.y, -1}).RenderOrder(order).Component("mesh", QuadLook(key, size));
}

Node FigureNode(Art& art, int id, const Figure& figure) {
    return Sprite(figure.emoji, id, art.Emoji(figure.emoji, figure.size), figure.at, {figure.size, figure.size},
                  10 + id % PAGE_STEP);
}

Action Tap(int id, List nodes, const std::string& sound, const Told& word) {
    Action tap = Action("TapTween", id).AutoStart().Set("objects", std::move(nodes)).Set("animate", true).Time(0.35f);
    if (!sound.empty()) tap.Set("audio", Table{{"key", sound}});
    return tap.Set("text", word.en)
        .Set("locales", RussianText(word.ru))
        .Set("text_size", 16)
        .Set("text_color", GOLD)
        .Set("stroke_size", 2)
        .Set("stroke_color", INK);
}

Scene Page(Book& book, Art& art, int index, const StoryArt::Scenery& scenery, const std::vector<Figure>& figures,
           const Told& hint) {
    const int id = PageId(index);
    const std::string land = "land" + std::to_string(index + 1);
    const Picture landscape = StoryArt::Landscape(scenery, LANDSCAPE);
    art.Add(land, landscape);
    art.Add("screen-" + std::to_string(id), Thumbnail(landscape, figures));
    Scene scene = Scene("Page " + std::to_string(index + 1), "scene2d", id)
                      .Set("transition", "screen_flip")
                      .Set("has_thumbnail", true)
                      .Add(CameraNode(id + CAMERA))
                      .Add(Sprite("Landscape", id + LAND, land, {0, 0}, {WIDE, VIEW}, 0))
                      .Add(Sprite("Paper", id + PAPER, "paper", {0, TEXT_Y}, PAPER_SIZE, 60))
                      .Add(WordsNode(book, id, index));
    for (size_t i = 0; i < figures.size(); ++i)
        scene.Add(FigureNode(art, id + FIGURES + static_cast<int>(i), figures[i]));
    // The words are read at once, with the lullaby softer while they are heard; the hint comes when a child has had
    // time to look. The lullaby is the menu's of either language, and the one that does not play is not faded.
    Action reading = Action("Karaoke", id + READ)
                         .Object(id + WORDS)
                         .AutoStart()
                         .Set("tag", "narration")
                         .Set("highlight_type", "word");
    for (const int menu : {MENU, MENU_RU}) {
        const int language = menu == MENU ? 0 : 1;
        reading.On("Start", id + SOFTER + language).On("Complete", id + LOUDER + language);
        scene.Add(Action("Volume", id + SOFTER + language).Set("action", menu + MUSIC).Set("volume", 0.35f).Time(1))
            .Add(Action("Volume", id + LOUDER + language).Set("action", menu + MUSIC).Set("volume", 1).Time(2));
    }
    // The hint's timer and its tip are kept together, and start with their group.
    return scene.Add(std::move(reading))
        .Add(Action("Group", id + HINTS)
                 .AutoStart()
                 .Add(Action("Timer", id + HINT_TIMER).AutoStart().Time(8).On("Complete", id + HINT))
                 .Add(Action("ToolTip", id + HINT)
                          .Time(4)
                          .Set("text", hint.en)
                          .Set("locales", RussianText(hint.ru))
                          .Set("position", "bottom")
                          .Set("size", 26)
                          .Set("width", 30)
                          .Set("height", 8)
                          .Set("color", INK)
                          .Set("has_border", true)));
}

}  // namespace BookBuilder::Story
