#include <cmath>

#include "builder/art/emoji.h"
#include "builder/art/movie.h"
#include "builder/library/storybook_parts.h"
#include "builder/library/storybook_sounds.h"

// The eight pages of the little star's story, each with something to touch.
namespace BookBuilder::Story {
namespace {

const StoryArt::Scenery FOREST{.skyTop = "#1d2460", .skyLow = "#5a5fa8", .farHills = "#2f4f6f", .nearHills = "#35664f"};
const StoryArt::Scenery POND{
    .skyTop = "#1b2a5e", .skyLow = "#4f6fa8", .farHills = "#2c4a66", .nearHills = "#3a6d4f", .pond = true};
const StoryArt::Scenery HILL{
    .skyTop = "#22205a", .skyLow = "#7a68b0", .farHills = "#33506e", .nearHills = "#3f7455", .tallHill = true};
const StoryArt::Scenery SKY{.skyTop = "#151a4a", .skyLow = "#3d4a94", .farHills = "#27415c", .nearHills = "#2f5a46"};

/// A burst of golden sparks, hidden until a particle action plays it.
Node Sparks(Art& art, int id, Vec2 at) {
    Table record = QuadLook(art.Emoji("sparkles", 2), {1, 1});
    const std::pair<const char*, Value> keys[] = {
        {"emitter_type", "SphereZone"},
        {"sphere_radius", 1.5f},
        {"impulse", 3.0f},
        {"count", 40},
        {"rate", 30.0f},
        {"life_time", Vec2(0.8f, 1.4f)},
        {"life_size", Vec2(1.4f, 0.4f)},
        {"life_rotation", Vec2(-90, 90)},
        {"life_opacity", Vec2(0.1f, 0.5f)},
        {"acceleration", Vec3(0, -1.5f, 0)},
        {"life_color", List{Color32{255, 255, 255, 255}, Color32{255, 230, 150, 255}}}};
    for (const auto& [key, value] : keys) record.Set(key, value);
    return Node("Sparks", id).At({at.x, at.y, -3}).RenderOrder(70).Visible(false).Component("particles", record);
}

Scene FallingStar(Book& book, Art& art) {
    constexpr int P = PageId(0), STAR = P + FIGURES + 2, COMET = P + FIGURES + 3, SPARKS = P + 20;
    return Page(book, art, 0, FOREST,
                {{"evergreen-tree", {-15, -3}, 13},
                 {"deciduous-tree", {15, -2}, 12},
                 {"glowing-star", {3, -9}, 6},
                 {"shooting-star", {-17, 6}, 4}},
                {"Tap the little star!", "Дотронься до звёздочки!"})
        .Add(Sparks(art, SPARKS, {3, -9}))
        .Add(Tap(P + ACTIONS, List{STAR}, "twinkle", {"Ouch!", "Ой!"}).On("Start", P + ACTIONS + 1))
        .Add(Action("Particle", P + ACTIONS + 1).Object(SPARKS).Time(0.6f))
        // As the page opens, the star's fall is seen again: a streak across the sky that lands where she lies.
        .Add(Action("Transform", P + ACTIONS + 2)
                 .AutoStart()
                 .Set("objects", List{COMET})
                 .Set("transform_type", "position")
                 .Set("is_offset", true)
                 .Set("target_vector", Vec3(20, -15, 0))
                 .Set("ease_type", "easeIn")
                 .Set("ease_function", "Power2")
                 .Time(2.2f)
                 .On("Complete", P + ACTIONS + 3)
                 .On("Complete", P + ACTIONS + 4))
        .Add(Action("HideShow", P + ACTIONS + 3).Set("objects", List{COMET}).Set("action_type", "hide").Time(0.3f))
        .Add(Action("Audio", P + ACTIONS + 4).Set("audio", Table{{"key", "bump"}}));
}

Scene Hedgehog(Book& book, Art& art) {
    constexpr int P = PageId(1), HEDGEHOG = P + FIGURES, MUSHROOM = P + FIGURES + 1, STAR = P + FIGURES + 2;
    constexpr int TREE = P + FIGURES + 3, WIND = P + ACTIONS + 7;
    return Page(book, art, 1, FOREST,
                {{"hedgehog", {-3, -8.5f}, 8},
                 {"mushroom", {-11, -8.5f}, 6},
                 {"glowing-star", {6, -9.5f}, 4.5f},
                 {"evergreen-tree", {16, -2}, 12}},
                {"Tap the hedgehog and the mushroom!", "Дотронься до ёжика и до гриба!"})
        .Add(Tap(P + ACTIONS, List{HEDGEHOG}, "sniff", {"Sniff!", "Шмыг!"}))
        // The mushroom answers with a sound chosen at random.
        .Add(Tap(P + ACTIONS + 1, List{MUSHROOM}, "", {"Boing!", "Боинг!"}).On("Start", P + ACTIONS + 3))
        .Add(Action("Random", P + ACTIONS + 3)
                 .On("Random", P + ACTIONS + 4)
                 .On("Random", P + ACTIONS + 5)
                 .On("Random", P + ACTIONS + 6))
        .Add(Action("Audio", P + ACTIONS + 4).Set("audio", Table{{"key", "boing"}}))
        .Add(Action("Audio", P + ACTIONS + 5).Set("audio", Table{{"key", "bump"}}))
        .Add(Action("Audio", P + ACTIONS + 6).Set("audio", Table{{"key", "ribbit-high"}}))
        .Add(Tap(P + ACTIONS + 2, List{STAR}, "twinkle", {"Hello!", "Привет!"}))
        // A quick swipe across the page is a gust of wind: the tree sways and the wind is heard. The gust listens
        // again once it has blown.
        .Add(Action("Swipe", WIND)
                 .AutoStart()
                 .On("Left", WIND + 1)
                 .On("Right", WIND + 1)
                 .On("Left", WIND + 2)
                 .On("Right", WIND + 2)
                 .On("Left", WIND)
                 .On("Right", WIND))
        .Add(Action("Audio", WIND + 1).Set("audio", Table{{"key", "whoosh"}}))
        .Add(Action("Transform", WIND + 2)
                 .Set("objects", List{TREE})
                 .Set("transform_type", "rotation")
                 .Set("is_offset", true)
                 .Set("target_vector", Vec3(0, 0, 8))
                 .Set("ping_pong", true)
                 .Set("ease_type", "easeInOut")
                 .Set("ease_function", "Sine")
                 .Time(0.5f));
}

Scene Home(Book& book, Art& art) {
    constexpr int P = PageId(2), STAR = P + FIGURES, GLOW = P + FIGURES + 3, TWINKLES = P + 20;
    Scene page = Page(book, art, 2, FOREST,
                      {{"glowing-star", {3, -2.5f}, 8}, {"hedgehog", {-8, -9}, 7}, {"mushroom", {11, -9.5f}, 5}},
                      {"Tap the star to make her shine!", "Дотронься до звёздочки, и она засияет!"});
    // A glow behind the star swells when she is touched.
    Table glow = QuadLook(art.Emoji("sparkles", 12), {12, 12});
    // High above, the stars of her home twinkle, drawn frame by frame: dim, bright, sparkling.
    for (int i = 0; i < 2; ++i) {
        const float size = 2.5f - i * 0.5f;
        Table frames{{"frames", List{QuadLook(art.Emoji("star", size), {size, size}),
                                     QuadLook(art.Emoji("glowing-star", size), {size, size}),
                                     QuadLook(art.Emoji("sparkles", size), {size, size})}}};
        page.Add(Node("Home star", TWINKLES + i)
                     .At({i == 0 ? -16.0f : 15.5f, i == 0 ? 5.0f : 4.0f, -1})
                     .RenderOrder(12)
                     .Component("frame_animation", frames))
            .Add(Action("Animate", P + ACTIONS + 3 + i)
                     .AutoStart()
                     .Object(TWINKLES + i)
                     .Set("loop", true)
                     .Set("pingpong", true)
                     .Set("interval", 0.25f + 0.1f * i)
                     .Time(0.8f + 0.7f * i));
    }
    return page.Add(Node("Glow", GLOW).At({3, -2.5f, -1}).RenderOrder(15).Component("glow_mesh", glow))
        .Add(Tap(P + ACTIONS, List{STAR}, "twinkle", {"Home!", "Домой!"}).On("Start", P + ACTIONS + 1))
        .Add(Action("Glow", P + ACTIONS + 1).Object(GLOW).Time(1.2f))
        .Add(Action("Transform", P + ACTIONS + 2)
                 .AutoStart()
                 .Set("objects", List{STAR})
                 .Set("transform_type", "position")
                 .Set("is_offset", true)
                 .Set("target_vector", Vec3(0, 1, 0))
                 .Set("ping_pong", true)
                 .Set("loop", true)
                 .Set("ease_type", "easeInOut")
                 .Set("ease_function", "Sine")
                 .Time(1.6f));
}

/// The owl's map, in a popup: the way from the forest past the pond up the hill, with the friends along it.
Scene OwlsMap(Art& art) {
    constexpr IntVec2 SIZE{1200, 800};
    constexpr int ID = MAP_POPUP;
    Picture map = StoryArt::Map(SIZE);
    const char* stops[] = {"hedgehog", "frog", "fox", "glowing-star"};
    const std::vector<Vec2> places = StoryArt::MapStops(SIZE);
    for (size_t i = 0; i < places.size(); ++i) map.Draw(Emoji(stops[i], 150), IntVec2(places[i]) - IntVec2(75));
    art.Add("owls-map", map);
    art.Add("close", StoryArt::RoundButton(StoryArt::Icon::Close, false, 192));
    art.Add("close-pressed", StoryArt::RoundButton(StoryArt::Icon::Close, true, 192));
    return Scene("The owl's map", "popup", ID)
        .Set("popup", "custom")
        .Add(CameraNode(ID + CAMERA))
        .Add(Sprite("Map", ID + 2, "owls-map", {0, 0}, {30, 20}, 10))
        .Add(Node("POPUP_CLOSE", ID + 3)
                 .At({14, 9, -1})
                 .RenderOrder(20)
                 .Component("button", Button("POPUP_CLOSE", "close", "close-pressed", {4, 4})));
}

/// The owl hoots a different call at each tap, and shows the way on her map.
Scene Owl(Book& book, Art& art) {
    constexpr int P = PageId(3), OWL = P + FIGURES + 1, MAP = P + FIGURES + 4, ROUTE = P + 20, FIREFLY = P + 21;
    constexpr int CALLS = P + ACTIONS + 2;
    return Page(book, art, 3, FOREST,
                {{"deciduous-tree", {11, -2}, 16},
                 {"owl", {11.5f, 1.5f}, 5.5f},
                 {"hedgehog", {-9, -9}, 6.5f},
                 {"glowing-star", {-4, -9.5f}, 4},
                 {"world-map", {3, -5.5f}, 4}},
                {"Tap the owl, then her map!", "Дотронься до совы, а потом до карты!"})
        .Add(Node("Route", ROUTE)
                 .At({0, -2, -1})
                 .Component("curvepath", Table{{"vertexes", List{Vec3(-14, 0, 0), Vec3(-6, 4, 0), Vec3(2, -1, 0),
                                                                 Vec3(8, 3, 0), Vec3(-2, 5, 0), Vec3(-14, 0, 0)}},
                                               {"smooth", 3},
                                               {"closed", true}}))
        .Add(Node("Firefly", FIREFLY)
                 .At({-14, -2, -2})
                 .RenderOrder(40)
                 .Component("mesh", QuadLook(art.Emoji("sparkles", 2), {2, 2})))
        .Add(Tap(P + ACTIONS, List{OWL}, "", {"Hoo-hoo!", "Угу!"}).On("Start", CALLS))
        .Add(Action("Sequence", CALLS).Set("loop", true).On("Sequence", CALLS + 1).On("Sequence", CALLS + 2))
        .Add(Action("Audio", CALLS + 1).Set("audio", Table{{"key", "hoot"}}))
        .Add(Action("Audio", CALLS + 2).Set("audio", Table{{"key", "hoot-high"}}))
        .Add(Tap(P + ACTIONS + 5, List{MAP}, "twinkle", {"The way home!", "Дорога домой!"})
                 .On("Complete", P + ACTIONS + 6))
        .Add(Action("Popup", P + ACTIONS + 6).Set("scene", MAP_POPUP))
        // A child who does as the page asks, the owl first and then her map, hears the star cheer.
        .Add(Action("InteractionSequence", P + ACTIONS + 7)
                 .AutoStart()
                 .Set("sequence_actions", List{P + ACTIONS, P + ACTIONS + 5})
                 .On("Complete", P + ACTIONS + 8))
        .Add(Action("Audio", P + ACTIONS + 8).Set("audio", Table{{"key", "celebration"}}))
        .Add(Action("Path", P + ACTIONS + 1)
                 .AutoStart()
                 .Object(FIREFLY)
                 .Set("objects", List{ROUTE})
                 .Set("loop", true)
                 .Time(9));
}

/// Three frogs sing a note each; when every frog has sung, sparks fly over the pond, and then the frogs croak together.
/// The water lily is small, so a wider patch of water around it takes its taps.
Scene Pond(Book& book, Art& art) {
    constexpr int P = PageId(4), FROGS = P + FIGURES, SPARKS = P + 20, LILY = P + 22, COUNT = P + ACTIONS + 5;
    constexpr int CELEBRATION = COUNT + 2, CHORUS = COUNT + 3;
    Scene page = Page(book, art, 4, POND,
                      {{"frog", {-8, -10.5f}, 5},
                       {"frog", {0, -12}, 5.5f},
                       {"frog", {8, -10.5f}, 5},
                       {"hedgehog", {-15, -6}, 5.5f},
                       {"glowing-star", {-12, -7}, 3.5f}},
                      {"Tap each frog to hear it sing!", "Дотронься до каждой лягушки!"});
    const char* notes[] = {"ribbit-low", "ribbit-mid", "ribbit-high"};
    for (int i = 0; i < 3; ++i) {
        // A frog counts once: its tap stops listening after the first.
        const int tap = P + ACTIONS + i;
        page.Add(
            Tap(tap, List{FROGS + i}, notes[i], {"Ribbit!", "Ква!"}).On("Start", COUNT).On("Complete", tap, "Stop"));
    }
    // The patch is a tap zone, 10 units a side at scale 1; the lily inside it undoes its scale.
    constexpr float PATCH = 0.4f;
    page.Add(Node("Lily's water", LILY)
                 .At({4, -9.5f, -1})
                 .Scale({PATCH, PATCH, 1})
                 .RenderOrder(14)
                 .Component("tapzone", Table::New())
                 .Add(FigureNode(art, LILY + 1, {"lotus", {0, 0}, 3 / PATCH}).At({0, 0, 0})))
        .Add(Tap(P + ACTIONS + 3, List{LILY}, "twinkle", {"A water lily!", "Кувшинка!"}));
    // The celebration is one piece with a way in and a way out: the sparks fly with the music, and when they have
    // flown it is over.
    return page.Add(Sparks(art, SPARKS, {0, -6}))
        .Add(Action("Counter", COUNT).On("Complete", COUNT + 1))
        .Add(Action("Condition", COUNT + 1).Set("counter", COUNT).Set("int_value", 3).On("Equal", CELEBRATION))
        .Add(Action("Component", CELEBRATION)
                 .On("Complete", CHORUS)
                 .Add(Action("ComponentIn", CELEBRATION + 2).On("Start", CELEBRATION + 3).On("Start", CELEBRATION + 4))
                 .Add(Action("Particle", CELEBRATION + 3).Object(SPARKS).Time(1.5f).On("Complete", CELEBRATION + 5))
                 .Add(Action("Audio", CELEBRATION + 4).Set("audio", Table{{"key", "celebration"}}))
                 .Add(Action("ComponentOut", CELEBRATION + 5)))
        .Add(Action("Audio", CHORUS).Set("audio", Table{{"key", "ribbit-low"}}));
}

/// The kite can be pulled up into the sky; it floats back when let go anywhere else.
Scene Kite(Book& book, Art& art) {
    constexpr int P = PageId(5), FOX = P + FIGURES, KITE = P + FIGURES + 1;
    return Page(book, art, 5, HILL,
                {{"fox", {9, -3.5f}, 8},
                 {"kite", {2, 0}, 6},
                 {"hedgehog", {-11, -9}, 6},
                 {"glowing-star", {-6, -9.5f}, 4}},
                {"Pull the kite up into the sky!", "Подними змея в небо!"})
        .Add(Tap(P + ACTIONS, List{FOX}, "boing", {"Hold on!", "Держись!"}))
        .Add(Action("Drag", P + ACTIONS + 1)
                 .AutoStart()
                 .Set("objects", List{KITE})
                 .Set("target_vector", Vec3(-4, 5, -1))
                 .Set("min_distance", 8)
                 .Time(0.4f)
                 .On("Complete", P + ACTIONS + 2))
        .Add(Action("Audio", P + ACTIONS + 2).Set("audio", Table{{"key", "whoosh"}}));
}

/// The kite rises with the star and she leaps up to the sky, drawn frame by frame.
Bytes KiteMovie() {
    constexpr IntVec2 SIZE{640, 360};
    constexpr int FRAMES_PER_SECOND = 24, SECONDS = 6;
    const Picture land = StoryArt::Landscape(HILL, SIZE);
    const Picture kite = Emoji("kite", 96), star = Emoji("glowing-star", 56), fox = Emoji("fox", 110);
    MovieScript script{.size = SIZE, .framesPerSecond = FRAMES_PER_SECOND, .frames = FRAMES_PER_SECOND * SECONDS};
    script.draw = [&](int frame) {
        const float t = static_cast<float>(frame) / script.frames;
        const float rise = std::min(1.0f, t * 1.6f), leap = std::clamp((t - 0.6f) / 0.4f, 0.0f, 1.0f);
        const Vec2 kiteAt{140 + 260 * rise, 60 + 220 * rise + 12 * std::sin(t * 20)};
        const Vec2 starAt = glm::mix(kiteAt + Vec2(20, -20), Vec2(540, 320), leap);
        Picture picture = land;
        picture.Draw(fox, {430, 40});
        picture.Draw(kite, IntVec2(kiteAt) - IntVec2(48));
        picture.Draw(star, IntVec2(starAt) - IntVec2(28));
        return picture;
    };
    script.sound = StorySounds::Whoosh().Add(StorySounds::Twinkle(), 3.8).Add(StorySounds::Celebration(), 4.8).samples;
    return EncodeMovie(script);
}

Scene Movie(Book& book, Art& art) {
    constexpr int P = PageId(6), SCREEN = P + 20;
    book.AddFile("kite-movie.mov", KiteMovie());
    return Page(book, art, 6, HILL, {}, {"Watch the kite fly!", "Смотри, как летит змей!"})
        .Add(Sprite("Frame", P + 19, "paper", {0, -3.2f}, {27, 16.4f}, 20))
        .Add(Node("Screen", SCREEN)
                 .At({0, -3.5f, -2})
                 .RenderOrder(21)
                 .Component("video", Table{{"key", "kite-movie"}, {"width", 25.6f}, {"height", 14.4f}}))
        .Add(Action("Video", P + ACTIONS).AutoStart().Object(SCREEN));
}

/// Five stars wait to be lit; each grows and comes to the front when touched, and tells the sky, which sparkles
/// when all are lit.
Scene NightSky(Book& book, Art& art) {
    constexpr int P = PageId(7), STARS = P + FIGURES + 3, SPARKS = P + 20, COUNT = P + ACTIONS + 10;
    constexpr int HEAVENS = COUNT + 4, LIGHTS = COUNT + 5, TELL = COUNT + 6, FRONT = COUNT + 11;
    const Vec2 places[] = {{-14, 1.5f}, {-8, 4}, {-2, 1.5f}, {3.5f, 4.4f}, {14, 2}};
    std::vector<Figure> figures{{"hedgehog", {-6, -10}, 6}, {"owl", {5, -10}, 5.5f}, {"fox", {13, -9.5f}, 6.5f}};
    for (const Vec2 at : places) figures.push_back({"star", at, 3.2f});
    Scene page = Page(book, art, 7, SKY, figures, {"Tap every star to light the sky!", "Зажги все звёзды!"});
    for (int i = 0; i < 5; ++i) {
        const int tap = P + ACTIONS + i, grow = P + ACTIONS + 5 + i;
        page.Add(Tap(tap, List{STARS + i}, "twinkle", {"Shine!", "Свети!"})
                     .On("Start", TELL + i, "In")
                     .On("Start", grow)
                     .On("Start", FRONT + i)
                     .On("Complete", tap, "Stop"))
            .Add(Action("Transform", grow)
                     .Set("objects", List{STARS + i})
                     .Set("transform_type", "scale")
                     .Set("target_vector", Vec3(1.6f, 1.6f, 1))
                     .Set("ease_type", "easeOut")
                     .Set("ease_function", "Bounce")
                     .Time(0.6f))
            // A lit star, grown, lies over its neighbours and the friends below.
            .Add(Action("RenderOrder", FRONT + i).Set("objects", List{STARS + i}).Set("value", 45))
            .Add(Action("Sender", TELL + i).Set("dispatcher", HEAVENS));
    }
    // The stars send their news to the sky, which passes it to the counter; when the count is full, the sky lights
    // up: the sparks and the music are one passage on.
    return page
        .Add(Sparks(art, SPARKS, {0, 3}))
        // As the page of the night sky opens, the owl calls the friends to look up.
        .Add(Action("SceneAction", COUNT + 16).Set("scene", P).On("Start", COUNT + 17))
        .Add(Action("Audio", COUNT + 17).Set("audio", Table{{"key", "hoot"}}))
        .Add(Action("Dispatcher", HEAVENS).AutoStart().On("Out", COUNT))
        .Add(Action("Counter", COUNT).On("Complete", COUNT + 1))
        .Add(Action("Condition", COUNT + 1).Set("counter", COUNT).Set("int_value", 5).On("Equal", LIGHTS))
        .Add(Action("Tunnel", LIGHTS).On("Complete", COUNT + 2).On("Complete", COUNT + 3))
        .Add(Action("Particle", COUNT + 2).Object(SPARKS).Time(2))
        .Add(Action("Audio", COUNT + 3).Set("audio", Table{{"key", "celebration"}}));
}

/// What the ending page says, in its language: a question to talk about, and where to go next.
const Told AFTERWORD{
    "The End\n\nThe little star is home again. Every night she shines for the hedgehog, the owl, the frogs and "
    "the fox, who helped her on her way.\n\nWhat would you do if a star fell into your garden? Where would you "
    "take her, and who would help you?\n\nThe buttons under this page make the letters bigger or smaller. The house in "
    "the corner takes you back to the start, where the story can also be read in Russian.",
    "Конец\n\nМаленькая звёздочка снова дома. Каждую ночь она светит ёжику, сове, лягушкам и лисе, которые "
    "помогли ей в пути.\n\nА что бы сделал ты, если бы звёздочка упала к тебе в сад? Куда бы ты её отнёс и кто "
    "бы тебе помог?\n\nКнопки под страницей делают буквы больше или меньше. Домик в углу ведёт в начало, где сказку "
    "можно прочитать и по-английски."};

/// A bar at the afterword's right edge, whose handle shows how far the letters are read and drags them along. It
/// shows only while the letters are too big for the box.
Node ScrollBar(int id) {
    constexpr float LENGTH = 12;
    Table track = QuadLook("scroll-track", {0.5f, LENGTH});
    track.Set("type", "UIScrollPanel");
    track.Set("height", LENGTH);
    Table handle = QuadLook("scroll-handle", {1, 2.4f});
    handle.Set("type", "UIScrollButton");
    return Node("Scroll bar", id)
        .At({15.4f, 0, -0.1f})
        .RenderOrder(61)
        .Component("scroll", track)
        .Add(Node("Scroll handle", id + 1)
                 .At({0, 0, -0.1f})
                 .RenderOrder(62)
                 .Component("scroll", handle)
                 .Component("scroll_button", Table::New()));
}

/// The afterword's box opened wide and how much lower its middle lies than the folded box's, in layout units, and
/// the size of the buttons that open and fold it.
constexpr Vec2 EXPANDED{760, 440}, SWITCH{7.2f, 2.7f};
constexpr float EXPANDED_LOWER = 12;

/// The last page, one for each language: a text box with the afterword, whose letters can be made bigger or smaller.
Scene Ending(Art& art, int index, const std::string& language) {
    const int id = PageId(index), box = id + 20;
    const std::string bigger = "letters-bigger", smaller = "letters-smaller";
    if (language == STORY_LANGUAGES.front()) {
        art.Add(bigger, StoryArt::LabelButton("A+", false, {192, 144}));
        art.Add(bigger + "-pressed", StoryArt::LabelButton("A+", true, {192, 144}));
        art.Add(smaller, StoryArt::LabelButton("A−", false, {192, 144}));
        art.Add(smaller + "-pressed", StoryArt::LabelButton("A−", true, {192, 144}));
        art.Add("scroll-track", Picture(8, 64, Color32{225, 215, 235, 255}));
        art.Add("scroll-handle", Picture(16, 40, INK));
    }
    const std::string wide = "open-wide-" + language, narrow = "fold-up-" + language;
    const std::pair<std::string, Told> switches[] = {{wide, {"Open wide", "Развернуть"}},
                                                     {narrow, {"Fold up", "Свернуть"}}};
    for (const auto& [key, label] : switches) {
        art.Add(key, StoryArt::LabelButton(label.In(language), false, {384, 144}));
        art.Add(key + "-pressed", StoryArt::LabelButton(label.In(language), true, {384, 144}));
    }
    const Table text{{"content", AFTERWORD.In(language)},
                     {"font", "Andika"},
                     {"font_size", 34},
                     {"font_size_min", 24},
                     {"font_size_max", 48},
                     {"font_size_step", 4},
                     {"size", Vec2(760, 380)},
                     {"padding", Vec4(1, 1.5f, 1, 1.5f)},
                     {"color", INK},
                     {"has_background", true},
                     {"rounded_corners", true},
                     {"background_color", Color32{255, 250, 240, 255}},
                     // Opened wide, the box grows down and up as far as the corner buttons let it, and its
                     // letters are big enough to read from a little way off.
                     {"expand_size", EXPANDED},
                     {"expand_position", Vec2(-EXPANDED.x / 2, -EXPANDED.y / 2 + EXPANDED_LOWER)},
                     {"expand_padding", Vec4(1, 1.5f, 1, 1.5f)},
                     {"expand_font_size", 44},
                     {"expand_speed", 0.5f},
                     {"has_expanded_background", true}};
    auto letters = [](int id, const char* uiType, const std::string& key, float x, Vec2 size = {3.6f, 2.7f}) {
        return Node(uiType, id)
            .At({x, -13.5f, 0})
            .RenderOrder(70)
            .Component("button", Button(uiType, key, key + "-pressed", size));
    };
    // English is also the book's language where none is chosen, as in the book makers' test scene.
    const List locales = language == STORY_LANGUAGES.front() ? List{language, "default"} : List{language};
    return Scene(language == "en" ? "The End" : "Конец", "scene2d", id)
        .Set("transition", "screen_flip")
        .Set("locales", locales)
        .Add(CameraNode(id + CAMERA))
        .Add(Sprite("Landscape", id + LAND, "land8", {0, 0}, {WIDE, VIEW}, 0))
        // The box's buttons are its children, which is how they find it; they keep clear of the drawer's tab.
        .Add(Node("Afterword", box)
                 .At({0, 1, -2})
                 .RenderOrder(60)
                 .Component("ui_text", text)
                 .Add(letters(box + 1, "UI_TEXT_FONT_M", smaller, 7.5f))
                 .Add(letters(box + 2, "UI_TEXT_FONT_P", bigger, 11.5f))
                 .Add(ScrollBar(box + 3))
                 .Add(letters(box + 5, "UI_TEXT_EXPAND", wide, -9.5f, SWITCH))
                 .Add(letters(box + 6, "UI_TEXT_COLLAPSE", narrow, -9.5f, SWITCH).Set("ui_text_expanded", true)))
        // The box rustles like paper as it opens and folds.
        .Add(Action("UITextState", id + 30).AutoStart().Object(box).On("Expanded", id + 31).On("Collapsed", id + 31))
        .Add(Action("Audio", id + 31).Set("audio", Table{{"key", "whoosh"}}));
}

}  // namespace

std::vector<Scene> StoryScenes(Book& book, Art& art) {
    std::vector<Scene> pages;
    for (auto* page : {FallingStar, Hedgehog, Home, Owl, Pond, Kite, Movie, NightSky}) pages.push_back(page(book, art));
    pages.push_back(Ending(art, PAGE_COUNT, "en"));
    pages.push_back(Ending(art, PAGE_COUNT + 1, "ru"));
    pages.push_back(OwlsMap(art));
    return pages;
}

}  // namespace BookBuilder::Story
