#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/samples.h"
#include "support/test_device.h"

using namespace std::chrono_literals;

/// The real engine, offscreen, on a clock that the test steps and a seeded source of chance.
class EngineTest : public testing::Test {
public:
    using Duration = std::chrono::duration<float>;
    static constexpr Duration FRAME{1.0f / 60.0f};

    explicit EngineTest(IntVec2 windowSize = {320, 240});

    /// Ends the application and starts a new one, as quitting and launching again would.
    void Restart(IntVec2 windowSize);

    /// Runs one frame of that length, after waiting for background work.
    void StepBy(Duration length);
    void Step(int frames = 1);
    void Run(Duration time);
    /// Runs frames until `condition` holds; false when it still does not after `limit` of simulated time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);
    /// Runs frames for that long, and returns all that was played meanwhile.
    Samples Listen(Duration time);

    // Each of these runs the frames that deliver it. Positions are screen pixels from the bottom left.
    void Press(Vec2 position);
    void MoveTo(Vec2 position, int frames = 1);
    void Release();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressBack();
    void Type(std::string text);
    void PressKey(Keystroke::Key key);

    /// How many log lines contain `text`. An error line that no test asks about fails the test.
    int Logged(std::string_view text) { return log.Count(text); }

    LogCapture log;
    TestDevice device;
    std::optional<Application> application;

private:
    void Send(Input::RawEvent event);
};
