/*
 * Runs a whole player on small generated books and checks what a page change, restart, flip, popup
 * or audio fade leaves on the screen, in the mixer and in the scene tree. Most tests open a book,
 * start a change on the player, advance engine time with Step, Run or RunUntil, and then compare
 * sampled pixels with the colour that belongs to a page. Settle waits for the player's loading
 * flag to fall, and a further second of running lets picture and sound come to rest before exact
 * values are compared. A screen flip has to be added before the book is opened, since opening is
 * when its draws are rehearsed.
 */
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/spare_textures.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "player/render/material_pool.h"
#include "player/transitions/effects/screen_fade_effect.h"
#include "player/transitions/page_flip.h"
#include "player/transitions/screen_flip.h"
#include "player/tree/node.h"
#include "support/ui.h"
#include "switch_fixture.h"
#include "tween/tween.h"

namespace {

using namespace BookBuilder;
using BookPlayer::SceneSwitch;

// Decibels run from 0 at full level down to this value, so its fractions stand for partly faded
// sound.
constexpr float SILENT = SceneSwitch::SILENT_DECIBELS;

// Page gives its camera the id after its own, so pages ten apart keep their ids distinct and leave
// room for more nodes.
Book ThreePages(const char* transition = "default") {
    Book book("switch-book");
    book.Add(SwitchTest::Page(10, SwitchTest::FIRST, transition))
        .Add(SwitchTest::Page(20, SwitchTest::SECOND, transition))
        .Add(SwitchTest::Page(30, SwitchTest::THIRD, transition));
    return book;
}

/// How bright the middle of the screen is, as the sum of its channels.
int Brightness() {
    const Color32 pixel = PixelAtFraction(0.5f, 0.5f);
    return pixel.r + pixel.g + pixel.b;
}

// FIRST adds up to 200 + 40 + 40 = 280, so three quarters of it is 210 and one quarter is 70.
int Brightness(Color32 color) {
    return color.r + color.g + color.b;
}

TEST_F(SwitchTest, APageChangeFadesThroughBlackAndBringsTheSoundBack) {
    Open(ThreePages());
    ASSERT_EQ(Current(), &SceneById(10));
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(FIRST));

    player.NextPage();
    // The HUD wait, then half of the fade to black.
    Run(0.2s + 0.25s);
    // Half way to black the sum must lie between 70 and 210. The upper bound alone would also
    // accept a black screen, the lower one an untouched page.
    EXPECT_LT(Brightness(), Brightness(FIRST) * 3 / 4);
    EXPECT_GT(Brightness(), Brightness(FIRST) / 4);
    // The level falls below zero as the sound fades, so less than a quarter of SILENT means that
    // more than a quarter of the way down is done.
    EXPECT_LT(SceneVolume(), SILENT / 4);
    Settle();

    EXPECT_EQ(Current(), &SceneById(20));
    EXPECT_FALSE(SceneById(10).Object().ActiveSelf());
    EXPECT_TRUE(SceneById(20).Object().ActiveSelf());
    // Settle ends with loading, so this gives the fade back in time to reach the exact colour and
    // level.
    Run(1s);
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(SECOND));
    EXPECT_FLOAT_EQ(SceneVolume(), 0);
    EXPECT_EQ(FindObject("ScreenFade"), nullptr);
}

TEST_F(SwitchTest, ASecondChangeIsRefusedWhileOneRuns) {
    Open(ThreePages());
    player.NextPage();
    // One frame puts the first change under way. The second request is then dropped, not queued:
    // the player ends on page 20, not on page 30.
    Step();
    player.NextPage();
    Settle();
    EXPECT_EQ(Current(), &SceneById(20));
}

TEST_F(SwitchTest, TheChangeWaitsForTheHudPanelsToHide) {
    Open(ThreePages());
    // The change holds its fade back while a tween with this tag runs. With one that takes a
    // second, the page is untouched at 0.9 s and already below 210 at 1.3 s.
    Tween::Value(1).Tags({"hud-panel"}).Start();
    player.NextPage();
    Run(0.9s);
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(FIRST));
    Run(0.4s);
    EXPECT_LT(Brightness(), Brightness(FIRST) * 3 / 4);
    Settle();
    EXPECT_EQ(Current(), &SceneById(20));
}

TEST_F(SwitchTest, ARestartReplaysThePageBehindTheFade) {
    Book book("restart-book");
    book.Add(Page(10, FIRST).Add(Node("Owl", 15).Component("mesh", Quad(2, 2))));
    Open(std::move(book));
    BookPlayer::Scene& page = SceneById(10);
    BookPlayer::Node& owl = *player.project->FindNode(15);
    // Hiding the node gives the restart something to undo, so its return to visible shows that the
    // page was reset and not merely faded out and in.
    owl.SetVisible(false);
    bool darkened = false, done = false;
    player.RestartScene(Unowned([&done] { done = true; }));
    ASSERT_TRUE(RunUntil([&] {
        // The flag latches, because the screen is dark for only part of the restart and one sample
        // at the end would miss it.
        darkened |= Brightness() < Brightness(FIRST) / 4;
        return done;
    }));
    EXPECT_TRUE(darkened);
    EXPECT_TRUE(owl.Visible());
    // The restart reuses the scene object and does not build another, which is also why the
    // references taken before it can still be used.
    EXPECT_EQ(Current(), &page);
    EXPECT_TRUE(page.Object().ActiveSelf());
    Run(1s);
    // Sampled near a corner, as the Owl's quad covers the middle of the page.
    EXPECT_THAT(PixelAtFraction(0.1f, 0.1f), IsColor(FIRST));
    EXPECT_FLOAT_EQ(SceneVolume(), 0);
}

TEST_F(SwitchTest, WithoutAScreenFlipObjectAFlipTransitionStillChangesThePage) {
    Open(ThreePages("screen_flip"));
    player.NextPage();
    Settle();
    EXPECT_EQ(Current(), &SceneById(20));
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(SECOND));
}

TEST_F(SwitchTest, AnInactiveScreenFlipObjectCountsAsNone) {
    AddScreenFlip();
    // Switched off before the book opens, so the opening and the page change both find it
    // inactive.
    root.Find("ScreenFlip")->SetActive(false);
    Open(ThreePages("screen_flip"));
    player.NextPage();
    Settle();
    EXPECT_EQ(Current(), &SceneById(20));
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(SECOND));
}

// The flip object is present in both cases; only the pages' transition differs. `draws` is the
// rise in the rehearsal counter that opening the book must cause.
struct FlipRehearsalCase {
    const char* transition;
    int64_t draws;
};

class FlipRehearsalTest : public SwitchTest, public testing::WithParamInterface<FlipRehearsalCase> {};

TEST_P(FlipRehearsalTest, OpeningABookRehearsesTheScreenFlipOnlyWhenItsPagesFlip) {
    AddScreenFlip();
    // The counter keeps adding up over the life of the service, so only its difference across Open
    // means anything.
    const int64_t before = Service<RenderSystem>().RehearsedDraws();
    Open(ThreePages(GetParam().transition));
    EXPECT_EQ(Service<RenderSystem>().RehearsedDraws() - before, GetParam().draws);
}

// The transition also becomes the suffix of the test's name, so a new case needs a distinct value
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Transitions, FlipRehearsalTest,
                         testing::Values(FlipRehearsalCase{"screen_flip", 5}, FlipRehearsalCase{"fade", 0}),
                         [](const auto& info) { return std::string(info.param.transition); });

TEST_F(SwitchTest, ARehearsedFlipDrawsNothingAndIsPutAwayAsBetweenFlips) {
    AddScreenFlip();
    Open(ThreePages("screen_flip"));
    auto& flip = *BookPlayer::UI::ScreenFlip::Find();
    const int before = Service<Device>().statistics.drawCalls;
    // Opening the book has rehearsed the flip already. This second rehearsal runs with no frame
    // between the two counter readings, so no ordinary page draw gets into the count.
    flip.Rehearse();
    // Each sheet with its shadow, and the old page's picture beneath the backward one.
    EXPECT_EQ(Service<Device>().statistics.drawCalls - before, 5);
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(FIRST));
    EXPECT_FALSE(flip.renderCamera->Object().ActiveSelf());
    // An idle flip keeps its sheets inactive and without textures, so it neither shows up in a
    // frame nor holds on to a page's picture.
    for (BookPlayer::UI::PageFlip* sheet : {flip.forward.Get(), flip.backward.Get()}) {
        EXPECT_FALSE(sheet->Object().ActiveInHierarchy());
        EXPECT_EQ(sheet->GetTexture(), nullptr);
    }
    EXPECT_EQ(flip.backwardImage->GetTexture(), nullptr);
    // The earlier sample reads what the rehearsal left on the screen; this one reads what the next
    // full frame draws.
    Step();
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(FIRST));
}

/// Two pages over backdrops of the same large shape, each with a small picture beside.
Book Backdrops() {
    Book book("backdrops");
    for (const auto& [id, colour] : {std::pair(10, SwitchTest::FIRST), std::pair(20, SwitchTest::SECOND)}) {
        const std::string backdrop = "backdrop-" + std::to_string(id), badge = "badge-" + std::to_string(id);
        // The camera clears to white and the pictures carry the page's colour, so a coloured pixel
        // proves that a picture was drawn. Node ids start at id + 2, as id + 1 belongs to the
        // camera.
        book.Add(SwitchTest::Page(id, {255, 255, 255, 255})
                     .Add(Node("Backdrop", id + 2).Component("mesh", QuadLook(backdrop, {40, 30})))
                     .Add(Node("Badge", id + 3).At({0, 0, -1}).Component("mesh", QuadLook(badge, {1, 1}))));
        // Both backdrops are 1024 by 1024, so the storage of one can serve the other; the 64 by 64
        // badges have a shape of their own.
        book.AddPicture(backdrop, Picture(1024, 1024, colour)).AddPicture(badge, Picture(64, 64, colour));
    }
    return book;
}

TEST_F(SwitchTest, TheFirstPageLeavesASpareOfItsBackdropsShapeWhichTheNextPageFills) {
    // The pool has to be in place before Open, so that the first page's pictures already go
    // through it.
    player.materialPool = &root.AddComponent<BookPlayer::MaterialPool>();
    const Device& device = Service<Device>();
    // Sizes are asked of TextureShape, so the test assumes no pixel format, and bytes that were
    // spare beforehand are kept apart.
    const size_t before = device.SpareTextureBytes(), backdrop = TextureShape{{1024, 1024}}.Bytes(),
                 badge = TextureShape{{64, 64}}.Bytes();
    Open(Backdrops());
    const size_t opened = device.SpareTextureBytes();
    EXPECT_GE(opened, before + backdrop);
    EXPECT_LT(opened, before + backdrop + badge) << "a spare for the small picture too";

    player.NextPage();
    Settle();
    Run(1s);
    // The badge in the middle has the same colour, so the sample is taken off centre, where only
    // the backdrop can supply it.
    EXPECT_THAT(PixelAtFraction(0.25f, 0.25f), IsColor(SECOND));
    // The new backdrop took the spare, and the old one's storage is the next spare.
    EXPECT_EQ(device.SpareTextureBytes(), opened + badge);
}

TEST_F(SwitchTest, EachPooledPictureThatComesHasItsMaterialRehearsedOnceInALaterFrameThatBringsNone) {
    player.materialPool = &root.AddComponent<BookPlayer::MaterialPool>();
    const RenderSystem& render = Service<RenderSystem>();
    Open(Backdrops());
    // Rehearsals may come some frames after the page shows, so they get a second to finish before
    // the count is taken.
    Run(1s);
    const int64_t opened = render.RehearsedDraws();
    EXPECT_GE(opened, 2) << "the first page's backdrop and badge";

    player.NextPage();
    bool drawsAtOnce = false;
    // The rule is about single frames, so each is stepped and measured alone: at most one
    // rehearsed draw in any frame, and none in the frame where the current scene changes. Over all
    // 120 frames the total must be exactly two, so drawing the same material again does not
    // rehearse it again.
    for (int frame = 0; frame < 120; ++frame) {
        const int64_t before = render.RehearsedDraws();
        const BookPlayer::Scene* shown = Current();
        Step();
        drawsAtOnce |= render.RehearsedDraws() - before > 1;
        // The page comes in the frame that brings its last picture, which rehearses nothing.
        if (Current() != shown) EXPECT_EQ(render.RehearsedDraws(), before);
    }
    EXPECT_EQ(Current(), &SceneById(20));
    EXPECT_EQ(render.RehearsedDraws() - opened, 2) << "the second page's backdrop and badge";
    EXPECT_FALSE(drawsAtOnce);
}

TEST_F(SwitchTest, OpeningABookRehearsesEachPagesDrawsThroughItsCamera) {
    Book book("rehearsed");
    const Table text{{"content", "The owl counts the stars."},
                     {"font", "Andika"},
                     {"font_size", 30},
                     {"size", Vec2(250, 120)},
                     {"expand_size", Vec2(250, 120)}};
    // The second page's text draws its glyphs; its picture and the text's clear background draw nothing yet.
    book.Add(Page(10, FIRST))
        .Add(Page(20, SECOND)
                 .Add(Node("Text", 22).Component("ui_text", text))
                 .Add(Node("Picture", 23).Component("mesh", QuadLook("picture", {4, 4}))));
    book.AddPicture("picture", Picture(64, 64, SECOND));
    const int64_t before = Service<RenderSystem>().RehearsedDraws();
    Open(book);
    // Page 10 has neither text nor mesh, so the one draw counted belongs to page 20, which has not
    // been shown yet.
    EXPECT_EQ(Service<RenderSystem>().RehearsedDraws() - before, 1);
}

// `forward` picks both the direction of the change and the sheet that is watched; `name` becomes
// the suffix of the test's name.
struct CurlCase {
    const char* name;
    bool forward;
};

class CurlTest : public SwitchTest, public testing::WithParamInterface<CurlCase> {};

TEST_P(CurlTest, ThePageCurlsOverTheNextAndLeavesNothingBehind) {
    AddScreenFlip();
    Open(ThreePages("screen_flip"));
    auto& flip = *root.GetComponentInChildren<BookPlayer::UI::ScreenFlip>(true);
    Color32 from = FIRST, to = SECOND;
    // Going back needs a page to go back to, so this case first turns to page 20 and swaps the
    // expected colours.
    if (!GetParam().forward) {
        player.NextPage();
        Settle();
        from = SECOND;
        to = FIRST;
    }
    GetParam().forward ? player.NextPage() : player.PreviousPage();
    BookPlayer::UI::PageFlip& sheet = GetParam().forward ? *flip.forward : *flip.backward;
    // The first page came in by a curl too, so the sheet waits for this flip's picture before it counts.
    ASSERT_TRUE(RunUntil([&] {
        const float time = sheet.Time();
        if (!flip.texture) return false;
        // The sheet's time rises in a forward flip and falls in a backward one, so both conditions
        // stop with the fold at about the same place. A backward sheet that stands at 0 does not
        // count as under way.
        return GetParam().forward ? time >= 0.3f : time > 0 && time <= 0.33f;
    }));
    if (!GetParam().forward) {
        // Past its first frames the sheet shows a copy, as each draw from the render texture had to wait.
        EXPECT_EQ(flip.renderTexture, nullptr);
        EXPECT_EQ(dynamic_cast<const RenderTexture*>(sheet.GetTexture().get()), nullptr);
    }
    Step();
    // A third of the way the fold runs from the bottom left to the top right. Forward, the old page still lies at the
    // top left and the new one shows at the bottom right; backward, the new page has come in from the top left.
    const Color32 topLeft = GetParam().forward ? from : to;
    const Color32 bottomRight = GetParam().forward ? to : from;
    // The second fraction counts from the bottom, so 0.05, 0.95 is the top left corner.
    EXPECT_THAT(PixelAtFraction(0.05f, 0.95f), IsColor(topLeft, 12));
    EXPECT_THAT(PixelAtFraction(0.95f, 0.05f), IsColor(bottomRight, 12));
    // The paper's back is light, where no page is.
    EXPECT_GT(CountPixels(Color::Hex(0xf0ede0), 40), 320 * 240 / 50);

    Settle();
    EXPECT_EQ(Current(), &SceneById(GetParam().forward ? 20 : 10));
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(to));
    // Once the flip is over it lets go of its textures and switches off its camera and sheet,
    // which is the state a rehearsal leaves too.
    EXPECT_EQ(flip.texture, nullptr);
    EXPECT_EQ(flip.renderTexture, nullptr);
    EXPECT_FALSE(flip.renderCamera->Object().ActiveSelf());
    EXPECT_FALSE(sheet.Object().ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Directions, CurlTest, testing::Values(CurlCase{"Forward", true}, CurlCase{"Backward", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// `fullscreen` also decides whether opening the popup takes the screen through black.
struct PopupCase {
    const char* name;
    bool fullscreen;
};

class PopupTest : public SwitchTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTest, APopupOpensOverThePausedPageAndClosesAgain) {
    Book book = ThreePages();
    book.Add(Popup(40, GetParam().fullscreen));
    Open(std::move(book));
    BookPlayer::Scene& popup = SceneById(40);
    BookPlayer::Scene& page = SceneById(10);

    // Checked in each frame until loading ends: the full-screen popup must drop below 70 at some
    // point, while the windowed one must never do so.
    bool darkened = false;
    player.ShowPopup(&popup);
    ASSERT_TRUE(RunUntil([&] {
        darkened |= Brightness() < Brightness(FIRST) / 4;
        return !player.loading;
    }));
    EXPECT_EQ(darkened, GetParam().fullscreen);
    EXPECT_EQ(player.GetCurrentPopup(), &popup);
    EXPECT_TRUE(popup.Object().ActiveSelf());
    EXPECT_TRUE(page.IsPaused());
    Run(1s);
    // The two groups trade places: the page's sound goes to SILENT as the popup's rises to 0, and
    // closing reverses both.
    EXPECT_FLOAT_EQ(SceneVolume(), SILENT);
    EXPECT_FLOAT_EQ(PopupVolume(), 0);

    bool closed = false;
    player.HidePopup(Unowned([&closed] { closed = true; }));
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_FALSE(popup.Object().ActiveSelf());
    EXPECT_FALSE(page.IsPaused());
    EXPECT_EQ(player.GetCurrentPopup(), nullptr);
    Run(1s);
    EXPECT_FLOAT_EQ(SceneVolume(), 0);
    EXPECT_FLOAT_EQ(PopupVolume(), SILENT);
    EXPECT_THAT(PixelAtFraction(0.5f, 0.5f), IsColor(FIRST));
}

TEST_P(PopupTest, APageThatComesInUnderThePopupWaitsPausedUntilItCloses) {
    Book book = ThreePages();
    book.Add(Popup(40, GetParam().fullscreen));
    Open(std::move(book));
    player.ShowPopup(&SceneById(40));
    // The popup has to be fully open first, because a change asked for while another runs is
    // refused.
    Settle();

    player.NextPage();
    Settle();
    ASSERT_EQ(Current(), &SceneById(20));
    EXPECT_EQ(player.GetCurrentPopup(), &SceneById(40));
    EXPECT_TRUE(SceneById(20).IsPaused());

    player.HidePopup();
    Settle();
    EXPECT_FALSE(SceneById(20).IsPaused());
    // Page 10 was paused when the popup opened and was left while paused, so it too must have been
    // released.
    EXPECT_FALSE(SceneById(10).IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopupTest, testing::Values(PopupCase{"Windowed", false}, PopupCase{"FullScreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, AudioFadesReachTheirLevelInTheirTime) {
    // `target` is a linear level, `decibels` the value it must end at, and `time` how long the
    // fade takes from a quarter of SILENT.
    struct Case {
        float target, decibels;
        Duration time;
    };
    // Levels map evenly onto decibels: 1 gives 0, 0.5 gives half of SILENT and 0 gives SILENT. A
    // target of 2 ends at 0 like a target of 1, but takes a second instead of half a second.
    for (const Case& fade : {Case{1, 0, 0.5s}, Case{0, SILENT, 1s}, Case{0.5f, SILENT / 2, 1s}, Case{2, 0, 1s}}) {
        AudioMixer mixer;
        mixer.Group("level")->decibels = SILENT / 4;
        SceneSwitch::FadeAudio(mixer, "level", fade.target);
        // Each fade is read on both sides of its end: 0.1 s before it the level must not have
        // arrived, and 0.05 s after it must be within 0.01.
        Run(fade.time - 0.1s);
        EXPECT_NE(*mixer.GetFloat("level"), fade.decibels) << fade.target;
        Run(0.15s);
        EXPECT_NEAR(*mixer.GetFloat("level"), fade.decibels, 0.01f) << fade.target;
    }
    AudioMixer empty;
    // Fading a group that the mixer lacks starts no tween. The count of zero also shows that the
    // fades above have all ended.
    SceneSwitch::FadeAudio(empty, "missing", 0);
    EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
