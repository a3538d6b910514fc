#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ASwipeThatArrivesAllAtOnceIsSpreadOverFrames) {
    Input& input = Service<Input>();
    input.Queue(Input::PointerButton{{10, 10}, true});
    input.Queue(Input::PointerMove{{90, 10}});
    input.Queue(Input::PointerButton{{90, 10}, false});
    Step();
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(input.Pointer().held && !input.Pointer().pressed);
    EXPECT_EQ(input.PointerPosition(), Vec2(90, 10));
    Step();
    EXPECT_TRUE(input.Pointer().released);
}

TEST_F(InputTest, APortraitScreenIsCentredInTheWindow) {
    Screen::SetPortrait(true);
    EXPECT_EQ(Screen::Size(), IntVec2(180, 240));
    EXPECT_EQ(Screen::Origin(), IntVec2(70, 0));
}

}  // namespace
