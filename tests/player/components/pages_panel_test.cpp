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
    panel.updateRequired = true;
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
