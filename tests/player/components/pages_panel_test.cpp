#include "engine/render/camera.h"
#include "player/book_player_test.h"
#include "player/components/camera_component.h"
#include "player/components/pages_panel/pages_panel_component.h"
#include "player/components/pages_panel/pages_panel_item.h"
#include "text_box_fixture.h"

namespace {

using namespace BookPlayer;
using Components::PagesPanelComponent;

constexpr int PANEL = 10;

Table PageRecord(int id, const char* type = "scene2d", bool thumbnail = true) {
    return {{"id", id}, {"type", type}, {"has_thumbnail", thumbnail}};
}

class PagesPanelTest : public PageFixture {
protected:
    PagesPanelComponent& OpenPanel(Vec2 step = {0.5f, 0.1f}) {
        Open({NodeOf(PANEL, "pages_panel", Table{{"size", Vec2(4, 3)}, {"step", step}}, {-12, 0, 0})},
             {PageRecord(2), PageRecord(3, "contents"), PageRecord(4, "video"), PageRecord(5, "scene2d", false),
              PageRecord(6)});
        return dynamic_cast<PagesPanelComponent&>(*NodeWith(PANEL).meshComponent);
    }

    static std::vector<float> Places(const PagesPanelComponent& panel) {
        std::vector<float> xs;
        for (const auto& item : panel.items) {
            if (item->Object().ActiveSelf()) xs.push_back(item->Object().LocalPosition().x);
        }
        return xs;
    }
};

TEST_F(PagesPanelTest, PagesWithPicturesGetThumbnailsSideBySide) {
    PagesPanelComponent& panel = OpenPanel();
    EXPECT_TRUE(panel.horizontal);
    EXPECT_THAT(panel.step, Near(Vec2(4.5f, 0)));
    ASSERT_EQ(panel.items.size(), 3u);  // pages 2, 4 (a video) and 6; not the contents, nor page 5
    EXPECT_EQ(panel.items[1]->sceneId, 4);
    EXPECT_THAT(Places(panel), testing::ElementsAre(2.5f, 7, 11.5f));
    // The page on screen is the book's first scene, which has no thumbnail: none is lit.
    for (const auto& item : panel.items) EXPECT_FALSE(item->Active());

    // A page hidden in this reading leaves no gap.
    dynamic_cast<Scene*>(project->FindElement(4))->isEnabled = false;
    project->UpdatePages();
    Step();
    EXPECT_THAT(Places(panel), testing::ElementsAre(2.5f, 7));
}

TEST_F(PagesPanelTest, AVerticalStripOverlapsByItsNegativeStep) {
    PagesPanelComponent& panel = OpenPanel({0, -0.5f});
    EXPECT_FALSE(panel.horizontal);
    EXPECT_THAT(panel.step, Near(Vec2(0, 2.5f)));
    EXPECT_THAT(panel.start, Near(Vec2(0, 1)));
}

}  // namespace

// The strip in the HUD of a loaded book, over pages that turn by a swipe.
namespace {

using namespace BookPlayer;
namespace B = BookBuilder;

constexpr int HUD = 100, STRIP = 102, FIRST_PAGE = 200, PAGE_COUNT = 10, SWIPE = 205, TURN = 206;
constexpr int LAST_PAGE = FIRST_PAGE + 10 * (PAGE_COUNT - 1);
// The strip lies along the bottom of a landscape view 29 units high; its first thumbnail is centred 2.5 right of it.
constexpr Vec3 STRIP_AT{-19, -11, -1};
constexpr float THUMBNAIL_STEP = 4.5f;

B::Book StripBook() {
    B::Book book("strip");
    book.Add(B::Scene("HUD", "hud", HUD)
                 .Add(B::Node("Camera", HUD + 1).At({0, 0, -10}).Component("camera", B::Camera({0, 0, 0, 255})))
                 .Add(B::Node("Pages", STRIP)
                          .At(STRIP_AT)
                          .Component("pages_panel", Table{{"size", Vec2(4, 3)}, {"step", Vec2(0.5f, 0)}})));
    for (int i = 0; i < PAGE_COUNT; ++i) {
        const int id = FIRST_PAGE + 10 * i;
        const auto shade = static_cast<uint8_t>(40 + 20 * i);
        B::Scene page =
            B::Scene("Page " + std::to_string(i + 1), "scene2d", id)
                .Set("has_thumbnail", true)
                .Set("transition", "fade")
                .Add(B::Node("Camera", id + 1).At({0, 0, -10}).Component("camera", B::Camera({shade, 90, 90, 255})));
        // A flick to the left on the first page turns to the last.
        if (id == FIRST_PAGE)
            page.Add(B::Action("Swipe", SWIPE).AutoStart().On("Left", TURN))
                .Add(B::Action("ChangeScene", TURN).Set("scene", LAST_PAGE));
        book.Add(std::move(page));
        book.AddPicture("screen-" + std::to_string(id), B::Picture(8, 6, {shade, 200, 200, 255}));
    }
    return book;
}

class PagesStripTest : public BookPlayerTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Open(Write(StripBook())), std::nullopt);
        Run(1s);
        ASSERT_EQ(Current(), FIRST_PAGE);
    }

    int Current() const { return player->GetCurrentScene() ? player->GetCurrentScene()->id : -1; }
    Components::PagesPanelComponent& Strip() const {
        return dynamic_cast<Components::PagesPanelComponent&>(*player->project->FindNode(STRIP)->meshComponent);
    }
    /// A point of the HUD on the screen.
    Vec2 Screen(Vec3 world) const {
        const Camera& camera = *player->project->hudScene->sceneCamera->renderCamera;
        return Vec2(camera.WorldToScreenPoint(world));
    }
    Vec2 Thumbnail(int index) const {
        return Screen(STRIP_AT + Vec3(2.5f + THUMBNAIL_STEP * static_cast<float>(index), 0, 0));
    }
    /// A flick of 200 pixels to the left, quick enough to be a swipe.
    void FlickLeft(Vec2 from) { Drag(from, from - Vec2(200, 0), 5); }
};

TEST_F(PagesStripTest, TappingAThumbnailOpensItsPage) {
    Tap(Thumbnail(2));
    Settle();
    EXPECT_EQ(Current(), FIRST_PAGE + 20);
    Step();
    EXPECT_TRUE(Strip().items[2]->Active()) << "the open page's thumbnail is lit";
    EXPECT_FALSE(Strip().items[0]->Active());
}

TEST_F(PagesStripTest, APageLeftOutOfTheReadingLeavesTheStripWithoutAGap) {
    dynamic_cast<Scene&>(*player->project->FindElement(FIRST_PAGE + 10)).isEnabled = false;
    player->project->UpdatePages();
    Step();
    EXPECT_FALSE(Strip().items[1]->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(Strip().items[2]->Object().LocalPosition().x, 2.5f + THUMBNAIL_STEP);
}

TEST_F(PagesStripTest, AFlickAlongTheStripScrollsItAndTurnsNoPage) {
    const float before = Strip().scroller->LocalPosition().x;
    FlickLeft(Thumbnail(6));
    EXPECT_LT(Strip().scroller->LocalPosition().x, before - 1) << "the strip follows the finger";
    Run(2s);
    Settle();
    EXPECT_EQ(Current(), FIRST_PAGE) << "the page's swipe was cancelled";
    // Ten thumbnails 4.5 apart in a view 38.7 units wide scroll by at most 0.5 + 45 - 38.7.
    const float range = 0.5f + THUMBNAIL_STEP * PAGE_COUNT - 29.0f * 4 / 3;
    EXPECT_GE(Strip().scroller->LocalPosition().x, -range - 0.05f) << "and glides back within its range";
    EXPECT_LT(Strip().scroller->LocalPosition().x, before - 1);

    // The same flick above the strip is the page's.
    FlickLeft(Screen({10, 5, 0}));
    Settle();
    EXPECT_EQ(Current(), LAST_PAGE);
}

}  // namespace
