#include "devtools/fps_counter.h"

#include "engine/ui/graphics/text.h"
#include "support/canvas_test.h"

namespace {

using FPSCounterTest = CanvasTest;

TEST_F(FPSCounterTest, EachWindowShowsAndLogsTheAverageLowestAndHighestRates) {
    SceneObject& object = Area(root, {0, 0, 200, 40});
    auto& counter = object.AddComponent<FPSCounter>();
    auto& average = object.AddComponent<Ui::Text>();
    counter.minText = Area(root, {0, 40, 200, 40}).AddComponent<Ui::Text>();
    counter.maxText = Area(root, {0, 80, 200, 40}).AddComponent<Ui::Text>();
    counter.countMinMax = counter.useLog = true;
    // A window a little short of the second below, so that it closes on its last frame whatever the rounding.
    counter.checkTime = 0.99f;
    for (int i = 0; i < 30; ++i) StepBy(Duration(1 / 60.0f));
    for (int i = 0; i < 15; ++i) StepBy(Duration(1 / 30.0f));
    EXPECT_EQ(average.GetText(), "avg FPS: 45") << "its own label stands in for the average's";
    EXPECT_EQ(counter.minText->GetText(), "min FPS: 30");
    EXPECT_EQ(counter.maxText->GetText(), "max FPS: 60");
    EXPECT_EQ(Logged("FPSCounter: AVG_FPS = 45 MIN_FPS = 30 MAX_FPS = 60"), 1);

    // The next window starts afresh; a stopped count shows nothing new.
    for (int i = 0; i < 60; ++i) StepBy(Duration(1 / 60.0f));
    EXPECT_EQ(average.GetText(), "avg FPS: 60");
    EXPECT_EQ(counter.minText->GetText(), "min FPS: 60");
    counter.StopCount();
    for (int i = 0; i < 60; ++i) StepBy(Duration(1 / 30.0f));
    EXPECT_EQ(average.GetText(), "avg FPS: 60");
}

}  // namespace
