/*
 * Lays out text and checks its lines, boxes, colours and carets, then draws it through TextMesh
 * and the glyph atlas. LinesOf and ColorsOf generate anew with the fixture's current settings, so
 * a change made in a test holds for all its later checks. Widths that depend on the font are
 * measured with WidthOf instead of being written as numbers.
 */
#include "engine/render/render_test.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"
#include "support/allocations.h"

namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::ElementsAreArray;

class TextTest : public RenderTest {
public:
    std::vector<std::string> LinesOf(const std::string& text) {
        generator.Generate(text, settings);
        std::vector<std::string> lines;
        for (const TextLine& line : generator.Lines()) lines.push_back(text.substr(line.begin, line.end - line.begin));
        return lines;
    }

    std::vector<Color32> ColorsOf(std::string_view text) {
        generator.Generate(text, settings);
        std::vector<Color32> colors;
        // One colour for each quad, so the size of the result also tells how many letters are
        // drawn.
        for (const GlyphQuad& quad : generator.Quads()) colors.push_back(quad.color);
        return colors;
    }

    float WidthOf(std::string_view text) const {
        // A copy without wrapping, so that a narrow area in `settings` can't break the text being
        // measured.
        TextSettings unwrapped = settings;
        unwrapped.wrap = false;
        return TextGenerator::Measure(text, unwrapped).x;
    }

    /// Shows text of 60 pixels at the centre of the screen.
    static TextMesh& AddText(std::string_view text) {
        TextMesh& mesh = SceneObject::Create().AddComponent<TextMesh>();
        mesh.Object().SetPosition({CENTER, 0});
        mesh.SetFontSize(60);
        mesh.SetCharacterSize(10);
        mesh.SetAnchor(TextAnchor::MiddleCenter);
        mesh.SetText(text);
        return mesh;
    }

    TextGenerator generator;
    TextSettings settings{.fontSize = 20, .extents = {200, 100}};
};

TEST_F(TextTest, FontsAreFoundByNameAndCoverLatinAndCyrillic) {
    for (const char* name : {"Andika", "andika-bold", "COMFORTAA", "Comfortaa-Bold"}) {
        const Font* font = Font::Find(name);
        ASSERT_NE(font, nullptr) << name;
        for (char32_t letter : std::u32string_view(U"AzéßЖёя")) EXPECT_TRUE(font->HasGlyph(letter)) << name;
    }
    // Case doesn't matter and both names give the same Font object. A name that looks like a path
    // finds nothing.
    EXPECT_EQ(Font::Find("ANDIKA"), &Font::Default());
    EXPECT_EQ(Font::Find("../fonts/Andika"), nullptr);
}

TEST_F(TextTest, LinesBreakAtFeedsBetweenWordsAndInsideOverlongWords) {
    // Exactly wide enough for two words and a space. Spaces at a break may hang over the edge and
    // stay with the line they end. A word of eight letters is cut after six, as the seventh is
    // wider than the space it would replace.
    settings.extents.x = WidthOf("mmm mmm");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"mmm mmm", {"mmm mmm"}},
        {"mmm mmm   mmm", {"mmm mmm   ", "mmm"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"mmmm-mmmm", {"mmmm-", "mmmm"}},
        {"mmmmmmmm", {"mmmmmm", "mm"}},
        {"Жил кот Мурзик", {"Жил кот ", "Мурзик"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_THAT(LinesOf(text), ElementsAreArray(lines));
    // Even without any width each line takes one letter, so the layout always gets to the end of
    // the text.
    settings.extents.x = 0;
    EXPECT_THAT(LinesOf("ab"), ElementsAre("a", "b"));
    settings.wrap = false;
    EXPECT_THAT(LinesOf("a b"), ElementsAre("a b"));
}

TEST_F(TextTest, LinesAreAnchoredSpacedAndTruncatedInTheirArea) {
    settings.lineSpacing = 1.5f;
    settings.pivot = {0, 0};
    generator.Generate("one\nthree ", settings);
    // A line is 24 high at size 20, so the first starts at 100 - 24 = 76. The next lies 24 * 1.5 =
    // 36 lower, at 40, and together they measure 24 + 36 = 60. The space after "three" adds no
    // width.
    EXPECT_THAT(generator.Lines()[0].box.Min(), Near(Vec2(0, 76)));
    EXPECT_THAT(generator.Lines()[1].box.Min(), Near(Vec2(0, 40)));
    EXPECT_THAT(TextGenerator::Measure("one\nthree ", settings), Near(Vec2(WidthOf("three"), 60)));

    settings.anchor = TextAnchor::LowerRight;
    generator.Generate("one\nthree ", settings);
    EXPECT_THAT(generator.Lines()[1].box.Max(), Near(Vec2(200, 24)));
    settings.alignByGeometry = true;
    generator.Generate("x", settings);
    // Aligned by geometry, the ink itself touches the right and lower edges, not the line's box.
    EXPECT_THAT(Vec2(generator.Quads()[0].rect.Max().x, generator.Quads()[0].rect.y), Near(Vec2(200, 0)));

    settings.truncate = true;
    // Three lines need 24 + 36 + 36 = 96 of the 100 available; a fourth would need 132.
    EXPECT_THAT(LinesOf("a\nb\nc\nd"), ElementsAre("a", "b", "c"));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFitsWithWholeWords) {
    settings.bestFit = true;
    settings.maxSize = 300;
    generator.Generate("Hippopotamus", settings);
    // Width grows in step with the size, so the width at size 20 tells which whole size still fits
    // into 200.
    EXPECT_EQ(generator.FontSize(), std::floor(200 / WidthOf("Hippopotamus") * 20));
    generator.Generate("a\nb", settings);
    // Here height decides: two lines take 2.4 times the size, which is 98.4 at 41 and 100.8 at 42.
    EXPECT_EQ(generator.FontSize(), 41);
    generator.Generate(std::string(2000, 'w'), settings);
    EXPECT_EQ(generator.FontSize(), settings.minSize);
}

TEST_F(TextTest, ColourTagsNestAndFaultyOnesShowAsText) {
    settings.richText = true;
    EXPECT_THAT(ColorsOf("a<color= #00ff00>b<color=red>c</color>d</color>e"),
                ElementsAre(WHITE, GREEN, RED, GREEN, WHITE));
    for (const std::string_view text : {"<color=#12345>", "<color=#gg0000>", "</color>", "<color=", "<color=>"}) {
        // A faulty tag is drawn letter by letter, so there are as many quads as characters.
        EXPECT_EQ(ColorsOf(text).size(), text.size());
    }
    settings.color = WHITE.WithAlpha(0.5f);
    // A tag replaces the colour but keeps the transparency of the settings.
    EXPECT_THAT(ColorsOf("<color=#00f>a"), ElementsAre(BLUE.WithAlpha(0.5f)));
    settings.richText = false;
    EXPECT_EQ(ColorsOf("<color=red>").size(), 11u);
}

TEST_F(TextTest, CaretsAndOffsetsAgreeOnEveryLetter) {
    generator.Generate("fi Ж\nяb", settings);
    // Offsets count bytes. Ж and я take two each, so 4 and 7 fall inside a letter and are left
    // out.
    for (size_t offset : {0, 1, 2, 3, 5, 6, 8, 9})
        EXPECT_EQ(generator.OffsetAt(generator.CaretAt(offset).Center()), offset);
    EXPECT_EQ(generator.OffsetAt({1000, -1000}), 9u);
    // An offset beyond the text counts as its end, byte 9.
    EXPECT_EQ(generator.CaretAt(1000), generator.CaretAt(9));
}

TEST_F(TextTest, TheScaleFactorChangesTheGlyphsButNotTheLayout) {
    generator.Generate("Hello", settings);
    // Copied, since the next Generate replaces the quads.
    const GlyphQuad coarse = generator.Quads().back();
    settings.scaleFactor = 4;
    generator.Generate("Hello", settings);
    EXPECT_THAT(generator.Quads().back().rect.Center(), Near(coarse.rect.Center(), 1));
    EXPECT_GT(generator.Quads().back().uv.height, coarse.uv.height * 3);
}

TEST_F(TextTest, BadBytesAndSizesAreHarmless) {
    // Each byte that isn't part of a valid letter gets a quad of its own: seven such bytes with a
    // and z make nine.
    EXPECT_EQ(ColorsOf("a\xFF\xC0\x80\xED\xA0\x80z\xD0").size(), 9u);
    // Control characters, the tab among them, draw nothing, so only a and b remain.
    EXPECT_EQ(ColorsOf("a\r\x01\tb").size(), 2u);
    for (float size : {0.0f, -5.0f, NAN}) {
        settings.fontSize = size;
        EXPECT_THAT(ColorsOf("a"), testing::IsEmpty());
    }
    settings = {.fontSize = 1e30f, .scaleFactor = INFINITY, .extents = Vec2(NAN)};
    // Nine letters too many are dropped, and neither the huge size nor the infinite scale or NaN
    // area stops the layout.
    EXPECT_EQ(ColorsOf(std::string(ShapedText::MAX_LETTERS + 9, 'a')).size(), ShapedText::MAX_LETTERS);
}

TEST_F(TextTest, ATextMeshShowsUprightAroundItsAnchor) {
    TextMesh& text = AddText("Т");
    text.SetColor(RED);
    Step();
    const Rect ink = AreaOf(RED);
    EXPECT_THAT(ink.Center(), Near(CENTER, 3));
    EXPECT_NEAR(ink.height, 42, 3);
    // The letter has its bar at the top and a stem in the middle, so the upper left corner is
    // inked and the lower left is empty. Upside down, these two would change places.
    EXPECT_THAT(PixelAt({ink.x + 2, ink.Max().y - 2}), IsColor(RED));
    EXPECT_THAT(PixelAt({ink.x + 2, ink.y + 2}), IsColor(BLACK));
}

TEST_F(TextTest, ChangingBetweenKnownTextsAllocatesNothing) {
    TextMesh& text = AddText("<color=red>19</color> %");
    text.SetText("91 %");
    // The earlier texts already brought in each of these glyphs, so only their arrangement is new.
    EXPECT_EQ(CountAllocations([&] { text.SetText("<color=red>99</color> %"); }), 0);
}

TEST_F(TextTest, TextSurvivesTheAtlasGrowingAndStartingOver) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    int rebuilds = 0;
    atlas.onRebuilt.Add(Bind(&camera, [&] { ++rebuilds; }));
    AddText("Owl");
    Mesh& plain = *AddQuad({}, WHITE, atlas.GetMaterial()).GetMesh();
    plain.AddQuad({0, 0, 10, 10}, RED, GlyphAtlas::WHITE_UV);
    Step();
    const int ink = CountPixels(WHITE), firstSide = atlas.GetTexture()->Width();
    // The text and the red quad share the atlas material, so they go into a single draw call.
    EXPECT_EQ(Statistics().drawCalls, 1);

    // Each size needs 26 new glyphs, which fills the atlas until it has been rebuilt three times.
    // All 26 quads must come out even when that happens in the middle of a text.
    for (settings.fontSize = 320; rebuilds < 3; --settings.fontSize) {
        ASSERT_EQ(ColorsOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ").size(), 26u);
    }
    Step();
    EXPECT_GT(atlas.GetTexture()->Width(), firstSide);
    // "Owl" wasn't set again, yet it must show the same ink, so its quads have to follow the
    // rebuilt atlas. The red quad keeps its fixed WHITE_UV, which must stay white in each new
    // atlas.
    EXPECT_EQ(CountPixels(WHITE), ink);
    EXPECT_EQ(CountPixels(RED), 100);
}

}  // namespace
