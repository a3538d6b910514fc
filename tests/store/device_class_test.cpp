/*
 * Sets window and memory, restarts the engine and checks the resolution class, with cases that sit
 * right at the limits.
 */
#include <fmt/format.h>

#include "store/common.h"
#include "support/engine_test.h"

namespace {

using BookStore::Common::DeviceResolution;
using DeviceClassTest = EngineTest;

TEST_F(DeviceClassTest, TheLongerSideOfTheScreenAndTheMemoryChooseTheClass) {
    struct Case {
        IntVec2 window;
        int memoryMegabytes;
        DeviceResolution expected;
    };
    // The longer side counts whichever way the screen is turned: 900 x 1300 is medium by its
    // height. HighRes needs 2100 on both counts, so a side of 2099 or a memory of 2099 MB stays
    // medium.
    const std::vector<Case> cases = {
        {{1299, 900}, 8192, DeviceResolution::LowRes},     {{900, 1300}, 2048, DeviceResolution::MediumRes},
        {{2099, 1200}, 8192, DeviceResolution::MediumRes}, {{2100, 1200}, 2099, DeviceResolution::MediumRes},
        {{1200, 2100}, 2100, DeviceResolution::HighRes},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} x {} with {} MB", each.window.x, each.window.y, each.memoryMegabytes));
        device.memoryMegabytes = each.memoryMegabytes;
        Restart(each.window);
        EXPECT_EQ(BookStore::Common::GetDeviceResolution(), each.expected);
    }
}

}  // namespace
