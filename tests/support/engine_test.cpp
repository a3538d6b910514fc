/*
 * Drives the application frame by frame for tests. Input goes through Send, which queues one event
 * and runs a frame, while the timed methods turn a duration into a number of fixed frames; both
 * end in StepBy.
 */
#include "support/engine_test.h"

#include "engine/audio/audio_device.h"
#include "engine/core/random.h"

EngineTest::EngineTest(IntVec2 windowSize) {
    Restart(windowSize);
}

// The old application is gone before the next is built. The platform, the silent audio device and
// the seed are set anew, so each start draws the same random sequence.
void EngineTest::Restart(IntVec2 windowSize) {
    application.reset();
    application.emplace(WindowOptions{.title = "Test", .size = windowSize, .offscreen = true});
    device.ProvidePlatform();
    Random::Seed(1);
    Services::Provide(std::make_unique<AudioDevice>(AudioDevice::Output::Silent));
}

void EngineTest::StepBy(Duration length) {
    Service<FrameEvents>().onSettle();
    application->RunFrame(length.count());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepBy(FRAME);
}

void EngineTest::Run(Duration time) {
    // Rounds to whole frames: 0.25 s is 15 of them.
    Step(RoundToInt(time / FRAME));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before each frame, so one that already holds costs none; the default
    // limit allows 1800.
    for (int left = RoundToInt(limit / FRAME); left > 0 && !condition(); --left) Step();
    return condition();
}

Samples EngineTest::Listen(Duration time) {
    Samples heard;
    Tracked listener;
    Service<AudioDevice>().Open();
    // The handler writes to a local, so it is bound to another local and not to the fixture, which
    // outlives both. Left and right alternate in the mix, and their mean is kept.
    Service<AudioDevice>().onMix.Add(Bind(&listener, [&](std::span<const float> mix) {
        for (size_t i = 0; i < mix.size(); i += 2) heard.values.push_back((mix[i] + mix[i + 1]) / 2);
    }));
    Run(time);
    return heard;
}

void EngineTest::Send(Input::RawEvent event) {
    Service<Input>().Queue(std::move(event));
    Step();
}

void EngineTest::Press(Vec2 position) {
    Send(Input::PointerButton{position, true});
}

void EngineTest::MoveTo(Vec2 position, int frames) {
    const Vec2 start = Service<Input>().PointerPosition();
    // Ten frames move a tenth of the way each, and the last lands on the target exactly.
    for (int i = 1; i <= frames; ++i) Send(Input::PointerMove{Lerp(start, position, static_cast<float>(i) / frames)});
}

void EngineTest::Release() {
    Send(Input::PointerButton{Service<Input>().PointerPosition(), false});
}

void EngineTest::Tap(Vec2 position) {
    Press(position);
    // Press has run its own frame by now, so the two never arrive together.
    Release();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void EngineTest::PressBack() {
    Send(Input::BackKey{true});
    Send(Input::BackKey{false});
}

void EngineTest::Type(std::string text) {
    Send(Keystroke{Keystroke::Key::Text, std::move(text)});
}

void EngineTest::PressKey(Keystroke::Key key) {
    Send(Keystroke{key});
}
