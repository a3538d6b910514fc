/*
 * Opens a page with one text box, drives the box through its methods or through touches, and
 * checks its state, its geometry, its events and the pixels on the screen. OpenBox turns a record
 * into a node and has the fixture show the page, so a test must finish changing its record before
 * that call. The pixel checks count dark letters inside rectangles given in page units, which the
 * page's camera turns into screen pixels. Tests of the fades let time run and compare the order of
 * the events, while others set expand_speed to 0 to switch layouts at once.
 */
#include "engine/collision/box_collider.h"
#include "engine/core/services.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "player/components/motion/scroll_button_component.h"
#include "player/components/text/ui_text_component.h"
#include "support/pixels.h"
#include "text_box_fixture.h"

namespace {

using namespace BookPlayer;
using Components::UITextComponent;

// Ids 1 and 2 are taken by the fixture's page and camera. Bars use two ids each, so tests start
// theirs at 20 and 30.
constexpr int BOX = 10, EXPANDED_CHILD = 11, COLLAPSED_CHILD = 12;
constexpr Color32 CARD{250, 240, 200, 255};
const char* const STORY =
    "Once upon a time a little owl lived in a hollow oak at the edge of the wood. Every night she flew over the "
    "fields to count the stars, and every morning she told the sleepy hedgehog how many there had been. One night "
    "a cloud hid them all, and the owl had nothing to tell. So the hedgehog told her a story instead, and that is "
    "the story you are reading now, little one. Good night.";

// The Cyrillic letters take two bytes each in UTF-8, so this text also covers layout where bytes
// and letters differ in number.
const char* const RUSSIAN_STORY =
    "Жила-была маленькая сова в дупле старого дуба на краю леса. Каждую ночь она летала над полями и считала "
    "звёзды, а каждое утро рассказывала сонному ёжику, сколько их было. Однажды ночью туча спрятала все звёзды, и "
    "сове нечего было рассказать. Тогда ёжик сам рассказал ей сказку, и это та самая сказка, которую ты сейчас "
    "читаешь, малыш. Спокойной ночи.";

// 400 by 200 is the collapsed text area and 600 by 400 the expanded card, both in layout units of
// 0.041 page units. At 30 the story is too long for the collapsed area, which the scrolling tests
// need.
Table TextRecord(const char* content = STORY) {
    return {{"content", content},
            {"font", "andika"},
            {"font_size", 30},
            {"size", Vec2(400, 200)},
            {"color", Color32{0, 0, 0, 255}},
            {"has_background", true},
            {"background_color", CARD},
            {"expand_size", Vec2(600, 400)},
            {"expand_position", Vec2(100, 50)},
            {"expand_speed", 0.4f}};
}

// The flag ties the child to one layout: true shows it while the box is expanded, false while it
// is collapsed.
Table Child(int id, bool expanded) {
    return Table{{"id", id}, {"ui_text_expanded", expanded}};
}

/// A scroll handle one unit square.
Table Handle(int id) {
    // Four corners around the origin and two triangles, 0-1-2 and 0-2-3, that share a diagonal.
    const Table shape{{"type", "UIScrollButton"},
                      {"vertices", Vec3Array{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}},
                      {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}}};
    return {{"id", id}, {"components", Table{{"scroll", shape}, {"scroll_button", Table::New()}}}};
}

/// A scroll bar of the box: a track of length 4 at the box's right with a handle on it, `id` and `id` + 1. An expanded
/// one belongs to the box's expanded layout.
Table Bar(int id, bool expanded) {
    const Table handle = Handle(id + 1);
    // With a length of 4 the handle's centre travels from y 2 at progress 0 to y -2 at progress 1.
    const Table track{{"type", "UIScrollPanel"}, {"width", 0.3f}, {"height", 4.0f}};
    return Table{{"id", id},
                 {"position", Vec3(12, 0, 0)},
                 {"ui_text_expanded", expanded},
                 {"components", Table{{"scroll", track}}},
                 {"nodes", List{handle}}};
}

class TextBoxTest : public PageFixture {
protected:
    // Without children the node gets no "nodes" entry at all. The returned reference belongs to
    // the page that this call has just opened.
    UITextComponent& OpenBox(Table record = TextRecord(), List children = nullptr) {
        Table node = NodeOf(BOX, "ui_text", record);
        if (children) node.Set("nodes", children);
        Open({node});
        return Box();
    }
    UITextComponent& Box() { return dynamic_cast<UITextComponent&>(*NodeWith(BOX).meshComponent); }

    /// Dark pixels, the text's, within a band of screen rows.
    static int InkBetween(float bottom, float top) { return InkOnScreen({0, bottom}, {1e6f, top}); }

    /// Dark pixels within a rectangle of the page's world.
    int InkWithin(Vec2 low, Vec2 high) { return InkOnScreen(ScreenOf({low, 0}), ScreenOf({high, 0})); }

    // Counts from the lower left corner up to, but not including, the upper right one, as screen y
    // grows upwards here. Corners off the screen are cut to the frame, which lets callers pass
    // bounds such as 1e6. Corners in the wrong order count nothing.
    static int InkOnScreen(Vec2 from, Vec2 to) {
        const Bitmap frame = FramePixels();
        int ink = 0;
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(frame.Height(), static_cast<int>(to.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(frame.Width(), static_cast<int>(to.x));
                 ++x) {
                // Both channels are needed: the card has a red of 250, but the page's red is just
                // 20 and it is its blue of 120 that keeps it out. Black letters pass both tests,
                // and the bool adds 0 or 1.
                ink += frame.At(x, y).r < 90 && frame.At(x, y).b < 90;
            }
        }
        return ink;
    }
};

// The parameter is the story's text, so the same checks run on different alphabets.
class StoryTest : public TextBoxTest, public testing::WithParamInterface<const char*> {};

TEST_P(StoryTest, TheStoryWrapsScrollsClipsExpandsAndResizes) {
    Table record = TextRecord(GetParam());
    // Makes the later switch to the expanded layout happen inside SetIsExpanded, so a single step
    // is enough to draw it.
    record.Set("expand_speed", 0);
    UITextComponent& box = OpenBox(record);
    Step();
    // The card spans ±9.6555 by ±5.5555 and its text area ±8.2 by ±4.1.
    EXPECT_GT(InkWithin({-8.2f, -4.1f}, {8.2f, 4.1f}), 1500) << "the story shows on its card";
    // The strips start at 8.3, just outside the text area's 8.2, so a line that failed to wrap
    // would leave ink in them.
    EXPECT_EQ(InkWithin({-20, -15}, {-8.3f, 15}) + InkWithin({8.3f, -15}, {20, 15}), 0) << "every line wraps";
    EXPECT_EQ(InkWithin({-9.6f, -5.5f}, {9.6f, -4.2f}) + InkWithin({-9.6f, 4.2f}, {9.6f, 5.5f}), 0)
        << "and the lines beyond the area are cut off";
    // Fatal, since the rest of the test needs text that runs on below the area.
    ASSERT_GT(box.maxValue, 0);

    // The top band of the area, kept for comparison: after scrolling, other lines must stand in
    // the same place.
    const int topInk = InkWithin({-8.2f, 3}, {8.2f, 4.1f});
    box.SetProgress(1, true);
    Step();
    EXPECT_NE(InkWithin({-8.2f, 3}, {8.2f, 4.1f}), topInk) << "scrolled to the end, other lines show";
    EXPECT_GT(InkWithin({-8.2f, -4.1f}, {8.2f, 4.1f}), 1000);

    const float range = box.maxValue;
    box.IncreaseTextSize();
    EXPECT_GT(box.maxValue, range) << "larger letters need more lines";

    box.SetIsExpanded(true);
    Step();
    // The expanded card is 600 by 400 around (16.4, -10.25), far right of the small one.
    EXPECT_GT(InkWithin({10, -18}, {28, -3}), 1500);
    EXPECT_EQ(InkWithin({-20, 6}, {20, 15}), 0) << "the small card has gone";
}

// Runs the story test once per language.
INSTANTIATE_TEST_SUITE_P(Languages, StoryTest, testing::Values(STORY, RUSSIAN_STORY));

TEST_F(TextBoxTest, AnUnknownFontFallsBackToThePlayersFirstAndTheLogSaysSo) {
    const Font* headings = Font::Find("Comfortaa");
    // The shared pointer is built around an empty owner, so it points at the font without ever
    // deleting it. The font has to be in the list before the box opens, because that is when the
    // box picks its font.
    player.fonts.emplace_back(std::shared_ptr<Font>(), const_cast<Font*>(headings));
    Table record = TextRecord("Hi");
    record.Set("font", "Papyrus");
    EXPECT_EQ(OpenBox(record).GetFont(), headings);
    EXPECT_EQ(Logged("Font not found: \"Papyrus\""), 1);
}

TEST_F(TextBoxTest, SizesAndTextBeyondAnyPageAreCutWithALogLine) {
    std::string endless;
    // Sixty copies make more than twenty thousand characters.
    for (int k = 0; k < 60; ++k) endless += STORY;
    Table record = TextRecord(endless.c_str());
    record.Set("font_size_max", 1'000'000'000);
    UITextComponent& box = OpenBox(record);
    EXPECT_LT(box.GetMesh()->VertexCount(), UITextComponent::MAX_VERTICES) << box.GetMesh()->VertexCount();
    EXPECT_EQ(Logged("more than a text box holds"), 1);
    EXPECT_EQ(box.fontSizeMax, UITextComponent::MAX_FONT_SIZE);
    EXPECT_EQ(Logged("asks for a \"font_size_max\" of 1000000000"), 1);
}

TEST_F(TextBoxTest, ASizeFarBelowZeroIsBoundedSoThatAStepCannotOverflow) {
    Table record = TextRecord("Hi");
    // -3e9 does not fit an int. It is first held at the lowest int, -2147483648, which is the
    // value in the log, and then raised to -MAX_FONT_SIZE. From the lowest int a step down would
    // overflow, which is undefined for signed numbers.
    record.Set("font_size", -3e9);
    UITextComponent& box = OpenBox(record);
    EXPECT_EQ(Logged("asks for a \"font_size\" of -2147483648"), 1);
    EXPECT_EQ(box.fontSize, -UITextComponent::MAX_FONT_SIZE);
    // The minimum defaults to the font size, so it needs the same bound.
    EXPECT_EQ(box.fontSizeMin, -UITextComponent::MAX_FONT_SIZE);
    for (const int direction : {-1, +1}) {
        direction < 0 ? box.DecreaseTextSize() : box.IncreaseTextSize();
        EXPECT_EQ(box.customFontSize, -UITextComponent::MAX_FONT_SIZE) << "a size below 1 builds at the layout's";
    }
}

TEST_F(TextBoxTest, TextIsLaidOutOnItsCardAndCutAtTheBottomOfItsArea) {
    UITextComponent& box = OpenBox();
    Step();
    // The card reaches 35.5 layout units beyond the box: ±235.5 by ±135.5, at 0.041 units each.
    const Bounds bounds = box.GetMesh()->GetBounds();
    // Centre plus half the size is the upper right corner: 235.5 × 0.041 = 9.6555 and 135.5 ×
    // 0.041 = 5.5555.
    EXPECT_THAT(bounds.center + bounds.size * 0.5f, Near(Vec3(9.6555f, 5.5555f, 0), 1e-3f));
    auto* collider = dynamic_cast<BoxCollider*>(box.meshCollider.Get());
    ASSERT_TRUE(collider);
    // The collider covers the whole card and not just the text area: twice 9.6555 by twice 5.5555.
    EXPECT_THAT(collider->Size(), Near(Vec3(19.311f, 11.111f, 0.01f), 1e-3f));
    EXPECT_GT(box.maxValue, 0);  // the story runs on below the area

    // The text area leaves out the card's margin: 100 × 0.041 = 4.1 each way from the centre.
    const float areaTop = ScreenOf({0, 4.1f, 0}).y, areaBottom = ScreenOf({0, -4.1f, 0}).y;
    const float cardBottom = ScreenOf({0, -5.5555f, 0}).y;
    // y -5 lies in the margin between the area's end at -4.1 and the card's at -5.5555, and y -7
    // is already on the page.
    EXPECT_THAT(PixelAt(ScreenOf({0, -5, 0})), IsColor(CARD));
    EXPECT_THAT(PixelAt(ScreenOf({0, -7, 0})), IsColor(PAGE_COLOR));
    EXPECT_GT(InkBetween(areaBottom + 2, areaTop), 500);
    // Below the text area the card shows no letters, though the text goes on there.
    EXPECT_EQ(InkBetween(cardBottom + 1, areaBottom - 2), 0);
}

TEST_F(TextBoxTest, PaddingAlignmentAndFontSizesAreReadAsAuthored) {
    Table record = TextRecord("Hi");
    record.Set("padding", Vec4(1, 2, 3, 4));
    record.Set("font_size", 60);
    record.Set("text_align", "Right");
    UITextComponent& box = OpenBox(record);
    // The second and fourth paddings narrow the area and the first and third lower it, at 14 units
    // a step: 14 × (2 + 4) = 84 and 14 × (1 + 3) = 56. Unequal sides shift the centre by half
    // their difference, 14 × (4 - 2) / 2 = 14.
    EXPECT_THAT(box.extents, Near(Vec2(400 - 84, 200 - 56)));
    EXPECT_THAT(box.deltaPosition, Near(Vec2(14, 14)));
    EXPECT_EQ(box.textAnchor, TextAnchor::UpperRight);
    // A size above the default maximum: the lower bound, which defaults to the size, wins in the expanded layout.
    EXPECT_EQ(box.fontSizeMin, 60);
    // Here the upper bound wins and cuts 60 to 50, so the two layouts settle a minimum above the
    // maximum in opposite ways.
    EXPECT_EQ(box.fontSize, 50);
    EXPECT_EQ(box.expandFontSize, 60);
    EXPECT_EQ(box.maxValue, 0);    // short text cannot scroll
    EXPECT_GT(box.textRect.x, 0);  // and stands at the right
}

TEST_F(TextBoxTest, DraggingUpScrollsTheTextWhichCoastsAndSpringsBack) {
    UITextComponent& box = OpenBox();
    Step();
    const float top = ScreenOf({0, 4.1f, 0}).y;
    const int inkBefore = InkBetween(top - 20, top);
    const Vec2 centre = ScreenOf({0, 0, 0});
    // Dragging 40 pixels up moves the text up with the finger, which raises progress.
    Drag(centre, centre + Vec2(0, 40), 8);
    EXPECT_GT(box.progress, 0.1f);
    EXPECT_GT(box.textRect.y + box.textRect.height, 4.1f + 0.5f);  // the first lines went up beyond the area
    Run(2s);
    // Once it has coasted to rest, the text must lie within its range again, give or take a
    // hundredth at the end.
    EXPECT_GE(box.progress, 0);
    EXPECT_LE(box.progress, 1.01f);
    EXPECT_NE(InkBetween(top - 20, top), inkBefore);

    // Far past the end, the spring brings it back.
    Drag(centre, centre + Vec2(0, 400), 8);
    EXPECT_GT(box.progress, 1.2f);
    Run(3s);
    EXPECT_NEAR(box.progress, 1, 0.02f);
    // The spring has to stop completely, not just creep ever closer to the end.
    EXPECT_EQ(box.speed, 0);
}

TEST_F(TextBoxTest, AnOvershootShowsAtAThirdOfItsSize) {
    UITextComponent& box = OpenBox();
    const float top = box.textRect.y + box.textRect.height;
    box.SetProgress(-0.3f, true);
    // Progress beyond the ends counts for a third: -0.3 shows as -0.1 of maxValue, and 1.3 as 1 +
    // 0.3 / 3 = 1.1.
    EXPECT_NEAR(box.textRect.y + box.textRect.height, top - 0.1f * box.maxValue, 1e-3f);
    box.SetProgress(1.3f, true);
    EXPECT_NEAR(box.textRect.y + box.textRect.height, top + 1.1f * box.maxValue, 1e-3f);
    // A top edge with text beyond it turns soft; a bottom edge with text beyond it too.
    EXPECT_EQ(box.clipFadeTarget.w, UITextComponent::SOFT_EDGE);
    box.SetProgress(0, true);
    // At the start no text lies above the area, so the top edge (w) is hard while the bottom one
    // (y) stays soft.
    EXPECT_EQ(box.clipFadeTarget.w, UITextComponent::HARD_EDGE);
    EXPECT_EQ(box.clipFadeTarget.y, UITextComponent::SOFT_EDGE);
}

TEST_F(TextBoxTest, ExpandingFadesOutSwitchesAndFadesInWithItsEvents) {
    UITextComponent& box = OpenBox(TextRecord(), {Child(EXPANDED_CHILD, true), Child(COLLAPSED_CHILD, false)});
    std::vector<std::string> events;
    box.onExpand.Add(Unowned([&] { events.push_back("expand"); }));
    box.onCollapse.Add(Unowned([&] { events.push_back("collapse"); }));
    box.onCompleteAnimation.Add(Unowned([&] { events.push_back("complete"); }));
    EXPECT_FALSE(NodeWith(EXPANDED_CHILD).visible);
    EXPECT_TRUE(NodeWith(COLLAPSED_CHILD).visible);

    box.SetIsExpanded(true);
    // The box goes inactive as soon as the fade-out begins, before the layout has changed.
    EXPECT_FALSE(box.isActive);
    box.SetIsExpanded(false);  // ignored while fading out
    Run(0.1s);
    EXPECT_LT(NodeWith(BOX).Opacity(), 1);
    // A quarter of a second in, the fade-out is over. The layout, the children and the expand
    // event have switched together, but the animation is not complete until the box has faded in
    // again.
    Run(0.15s);
    EXPECT_EQ(events, std::vector<std::string>{"expand"});
    EXPECT_TRUE(box.IsExpanded());
    EXPECT_TRUE(NodeWith(EXPANDED_CHILD).visible);
    EXPECT_FALSE(NodeWith(COLLAPSED_CHILD).visible);
    // The expanded box stands at its own place: its centre 16.4 right and 10.25 down.
    auto* collider = dynamic_cast<BoxCollider*>(box.meshCollider.Get());
    // The place follows from the record: (100 + 600 / 2) × 0.041 = 16.4 to the right and (50 + 400
    // / 2) × 0.041 = 10.25 down.
    EXPECT_THAT(collider->Center(), Near(Vec3(16.4f, -10.25f, 0)));
    // 600 × 0.041 by 400 × 0.041, without the 35.5 units that the collapsed card adds on each
    // side.
    EXPECT_THAT(collider->Size(), Near(Vec3(24.6f, 16.4f, 0.01f)));
    Run(0.3s);
    EXPECT_EQ(events, (std::vector<std::string>{"expand", "complete"}));
    EXPECT_TRUE(box.isActive);
    EXPECT_EQ(NodeWith(BOX).Opacity(), 1);

    // A reset collapses an expanded box through the same fades.
    box.Reset();
    Run(0.6s);
    EXPECT_EQ(events, (std::vector<std::string>{"expand", "complete", "collapse", "complete"}));
    EXPECT_FALSE(box.IsExpanded());
}

TEST_F(TextBoxTest, ACollapseOrAResetDuringTheFadesTakesOverFromThem) {
    UITextComponent& box = OpenBox();
    std::vector<std::string> events;
    box.onCollapse.Add(Unowned([&] { events.push_back("collapse"); }));
    box.onCompleteAnimation.Add(Unowned([&] { events.push_back("complete"); }));
    box.SetIsExpanded(true);
    // Long enough to pass the switch and short enough to still be fading in, the moment this part
    // is about.
    Run(0.3s);
    ASSERT_TRUE(box.IsExpanded());
    ASSERT_TRUE(box.isActive) << "fading in";
    // The stopped fade-in ends its animation, and the fade-out that follows takes no drags.
    box.SetIsExpanded(false);
    // The complete event comes from inside the call, before any time has passed. The collapse
    // event has to wait for the fade-out.
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FALSE(box.isActive);
    Run(0.6s);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "collapse", "complete"}));
    EXPECT_FALSE(box.IsExpanded());
    EXPECT_TRUE(box.isActive);

    // A reset while the box fades out toward its expanded layout leaves it collapsed, whole and idle.
    box.SetIsExpanded(true);
    Run(0.1s);
    NodeWith(BOX).Reset();
    // Longer than both fades, so a switch left over from the stopped one would have shown itself
    // by now.
    Run(1s);
    EXPECT_FALSE(box.IsExpanded());
    EXPECT_TRUE(box.isActive);
    EXPECT_EQ(NodeWith(BOX).Opacity(), 1);
}

TEST_F(TextBoxTest, WithoutTimeToFadeTheSwitchHappensInsideTheCall) {
    Table record = TextRecord();
    record.Set("expand_speed", 0);
    UITextComponent& box = OpenBox(record);
    std::vector<std::string> events;
    box.onExpand.Add(Unowned([&] { events.push_back("expand"); }));
    box.onCompleteAnimation.Add(Unowned([&] { events.push_back("complete"); }));
    box.SetIsExpanded(true);
    EXPECT_EQ(events, (std::vector<std::string>{"expand", "complete"}));
    EXPECT_TRUE(box.isActive);
    // Asking for the layout the box already has fires no events.
    box.SetIsExpanded(true);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TextBoxTest, FontStepsStayWithinTheLayoutsBoundsAndASwitchStartsAfresh) {
    Table record = TextRecord();
    record.Set("font_size_min", 20);
    record.Set("font_size_max", 34);
    record.Set("expand_speed", 0);
    UITextComponent& box = OpenBox(record);
    EXPECT_EQ(box.customFontSize, 30);
    const float range = box.maxValue;
    box.IncreaseTextSize();
    EXPECT_EQ(box.customFontSize, 32);
    EXPECT_GT(box.maxValue, range);  // larger letters need more lines
    box.IncreaseTextSize();
    // The third step would reach 36, so it stops at the maximum: 30, 32, 34, 34.
    box.IncreaseTextSize();
    EXPECT_EQ(box.customFontSize, 34);
    box.SetIsExpanded(true);
    // The size chosen by steps does not carry over: a switch starts from the layout's own 30.
    EXPECT_EQ(box.customFontSize, 30);
    box.DecreaseTextSize();
    EXPECT_EQ(box.customFontSize, 28);
    box.Reset();
    Step();
    EXPECT_EQ(box.customFontSize, 30);
}

TEST_F(TextBoxTest, EachLayoutsHandleFollowsTheTextAndDraggingItScrolls) {
    constexpr int BAR = 20, EXPANDED_BAR = 30;
    UITextComponent& box = OpenBox(TextRecord(), {Bar(BAR, false), Bar(EXPANDED_BAR, true)});
    auto& handle = *NodeWith(BAR + 1).Object().GetComponent<Components::ScrollButtonComponent>();
    auto& expandedHandle = *NodeWith(EXPANDED_BAR + 1).Object().GetComponent<Components::ScrollButtonComponent>();
    // The box finds a handle for each layout among its descendants, and the handle gets a link
    // back to the box.
    EXPECT_EQ(box.scrollButton.Get(), &handle);
    EXPECT_EQ(box.expandedScrollButton.Get(), &expandedHandle);
    EXPECT_EQ(handle.textComponent.Get(), &box);
    EXPECT_TRUE(NodeWith(BAR).Object().ActiveSelf()) << "the story has more to scroll";

    box.SetProgress(0.25f, true);
    // A quarter of the way down a track of 4: 2 - 0.25 × 4 = 1.
    EXPECT_FLOAT_EQ(NodeWith(BAR + 1).Object().LocalPosition().y, 1);
    // The handle of the hidden layout moves too, so it is in the right place when the layouts
    // switch.
    EXPECT_FLOAT_EQ(NodeWith(EXPANDED_BAR + 1).Object().LocalPosition().y, 1);
    box.SetProgress(1.3f, true);
    EXPECT_FLOAT_EQ(NodeWith(BAR + 1).Object().LocalPosition().y, -2) << "an overshoot leaves the handle at its end";
    box.SetProgress(0, true);

    Press(ScreenOf({12, 2, 0}));
    MoveTo(ScreenOf({12, 0.5f, 0}), 5);
    // Measured from the middle of the drag, so that whatever its beginning takes up does not
    // count. From here the finger goes from y 0.5 to -0.5, which is 1 / 4 = 0.25 of the track.
    const float begun = box.progress;
    MoveTo(ScreenOf({12, -0.5f, 0}), 10);
    EXPECT_NEAR(box.progress - begun, 0.25f, 0.03f) << "one unit down a track of four";
    Release();
}

TEST_F(TextBoxTest, TextThatFitsHidesItsScrollBar) {
    OpenBox(TextRecord("Hi"), {Bar(20, false)});
    // The hidden node is the track, the handle's parent, and the handle goes with it.
    EXPECT_FALSE(NodeWith(20).Object().ActiveSelf());
}

TEST_F(TextBoxTest, AHandleRightUnderTheBoxHidesItselfAndNotTheBoxWhenTheTextFits) {
    // The handle's parent is the box itself here. Hiding the parent, as with a real bar, would
    // take the text away too.
    OpenBox(TextRecord("Hi"), {Handle(21)});
    Step();
    EXPECT_TRUE(NodeWith(BOX).Object().ActiveInHierarchy()) << "the box is not the handle's bar";
    EXPECT_GT(InkWithin({-8.2f, -4.1f}, {8.2f, 4.1f}), 20) << "its text still shows";
    EXPECT_FALSE(NodeWith(21).Object().ActiveSelf()) << "with nothing to scroll the handle goes";
}

TEST_F(TextBoxTest, AGlyphTextureRebuildLaysOutOnlyEnabledBoxesAgain) {
    UITextComponent& box = OpenBox();
    EXPECT_EQ(UI::FontUpdateTracker::TrackedCount(box.GetFont()), 1);
    // Scrolled halfway first, because a rebuild that lost the progress would go unnoticed at 0.
    box.SetProgress(0.5f, true);
    const float offset = box.textRect.y;
    UI::FontUpdateTracker::RebuildForFont(box.GetFont());
    EXPECT_NEAR(box.textRect.y, offset, 1e-4f);  // rebuilt, and still scrolled as it was
    // An inactive box leaves the tracker, so later rebuilds pass it by.
    NodeWith(BOX).Object().SetActive(false);
    EXPECT_EQ(UI::FontUpdateTracker::TrackedCount(box.GetFont()), 0);
}

}  // namespace
