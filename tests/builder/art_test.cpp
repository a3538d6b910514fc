/*
 * Renders SVG text and named emoji into a Picture and turns sentences into samples with timed
 * words, then checks the results by reading them back. Pixels come from Pixels().At(x, y), where y
 * counts up from the bottom row. Refused arguments are expected as std::invalid_argument, and
 * content that cannot be found or parsed as std::runtime_error.
 */
#include <gtest/gtest.h>

#include "builder/art/emoji.h"
#include "builder/art/narration.h"
#include "builder/art/svg.h"
#include "support/samples.h"

using namespace BookBuilder;

namespace {

TEST(SvgArt, RendersAtTheSizeAskedWithRowsFromTheBottomAndNoDarkFringe) {
    // The bottom half is red and the top left corner is empty: rows run from the bottom.
    const Picture picture = RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <rect y="5" width="10" height="5" fill="#ff0000"/><rect x="5" width="5" height="5" fill="#0000ff"/></svg>)",
                                      {40, 20});
    const Bitmap& pixels = picture.Pixels();
    ASSERT_EQ(pixels.Size(), IntVec2(40, 20));
    // The 10 by 10 view box is stretched to 40 by 20, four pixels a unit across and two up. The
    // red half fills rows 0 to 9, and the blue square fills columns 20 to 39 of rows 10 to 19.
    EXPECT_EQ(pixels.At(10, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(30, 17), (Color32{0, 0, 255, 255}));
    // An empty pixel beside the shapes carries their colour, so filtering does not darken the edge.
    const Color32 empty = pixels.At(5, 10);
    EXPECT_EQ(empty.a, 0);
    EXPECT_GT(empty.r + empty.b, 200);
}

TEST(SvgArt, APictureLaidOverAnotherBlendsByItsAlphaAndIsClipped) {
    Picture ground(4, 4, {0, 0, 255, 255});
    Picture glass(2, 2, {255, 0, 0, 128});
    ground.Draw(glass, {3, -1});
    // Placed at (3, -1), the glass shares just this one pixel with the ground. Its alpha of 128
    // gives red 255 * 128 / 255 = 128 and leaves blue 255 * 127 / 255 = 127.
    EXPECT_EQ(ground.Pixels().At(3, 0), (Color32{128, 0, 127, 255}));
    EXPECT_EQ(ground.Pixels().At(2, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(ground.Pixels().At(3, 1), (Color32{0, 0, 255, 255}));
}

TEST(SvgArt, ABrokenDocumentOrSizeIsAnError) {
    EXPECT_THROW(RenderSvg("<svg", {10, 10}), std::runtime_error);
    EXPECT_THROW(RenderSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", {0, 10}), std::invalid_argument);
    EXPECT_THROW(RenderSvgFile("/nonexistent/picture.svg", {10, 10}), std::runtime_error);
}

TEST(EmojiArt, DrawsTheNamedAnimalOnATransparentGround) {
    const Picture owl = Emoji("owl", 96);
    const Bitmap& pixels = owl.Pixels();
    ASSERT_EQ(pixels.Size(), IntVec2(96, 96));
    EXPECT_EQ(pixels.At(0, 0).a, 0);
    EXPECT_EQ(pixels.At(48, 48).a, 255);
    EXPECT_TRUE(HasEmoji("hedgehog"));
    EXPECT_FALSE(HasEmoji("unicorn-made-up"));
    // A well-formed name without a picture is a runtime error, unlike the malformed names below.
    EXPECT_THROW(Emoji("unicorn-made-up", 96), std::runtime_error);
    // A name never reaches outside the package's folder.
    for (const char* bad : {"../owl", "owl/../../x", "", "Owl"}) EXPECT_THROW(Emoji(bad, 96), std::invalid_argument);
}

void ExpectInOrder(const Narration& narration) {
    // Narration is counted at 48000 samples a second.
    const float seconds = static_cast<float>(narration.samples.size()) / 48000;
    float previous = 0;
    for (const Word& word : narration.words) {
        // Starts are compared with the previous start, not the previous end, so neighbouring words
        // may overlap.
        EXPECT_GE(word.from, previous) << word.text;
        EXPECT_GT(word.to, word.from) << word.text;
        EXPECT_LE(word.to, seconds) << word.text;
        previous = word.from;
    }
}

TEST(NarrationArt, ReadsEachLanguageAndTimesEveryWordInOrder) {
    const Narration english = Narrate("The little hedgehog is a friend of the owl.", "en");
    ASSERT_EQ(english.words.size(), 9u);
    EXPECT_EQ(english.words.back().text, "owl.");
    ExpectInOrder(english);
    // Timings alone would also pass for a silent recording.
    EXPECT_GT(Samples{english.samples}.Loudness(), 0.02f);

    const Narration russian = Narrate("Ёжик и сова дружат.", "ru");
    ASSERT_EQ(russian.words.size(), 4u);
    EXPECT_EQ(russian.words[0].text, "Ёжик");
    ExpectInOrder(russian);
    // Words start where they are heard: the third starts well after the first.
    EXPECT_GT(russian.words[2].from, russian.words[0].from + 0.2f);
}

TEST(NarrationArt, RefusesAnUnknownVoice) {
    EXPECT_THROW(Narrate("Hello", "xx-nowhere"), std::runtime_error);
}

}  // namespace
