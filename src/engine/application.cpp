#include "engine/application.h"

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace {

using RealClock = std::chrono::steady_clock;
using RealDuration = std::chrono::duration<float>;

struct LoopSettings {
    int framesPerSecond = 60;
    bool quit = false;
};

}  // namespace

Application::Application(const WindowOptions& options) {
    // First, so that it goes last: other services hold things of its drawing context.
    Services::Provide(std::make_unique<Window>(options));
    Service<FrameEvents>();
    Service<Scheduler>();
    Service<Scenes>();
    Service<RenderSystem>();
}

Application::~Application() {
    Service<FrameEvents>().onQuit();
    Service<Scenes>().UnloadAll();
    Service<Scheduler>().FreeMemory();
    Services::Reset();
}

void Application::Run() {
    Window& window = Service<Window>();
    for (auto last = RealClock::now(); !QuitRequested();) {
        window.PumpEvents();
        SetPaused(window.Minimised());
        if (paused) {
            window.WaitForEvents();
            last = RealClock::now();
            continue;
        }
        const auto start = RealClock::now();
        RunFrame(RealDuration(start - std::exchange(last, start)).count());
        std::this_thread::sleep_for(RealDuration(1.0f / Service<LoopSettings>().framesPerSecond) -
                                    (RealClock::now() - start));
    }
}

void Application::RunFrame(float seconds) {
    FrameEvents& events = Service<FrameEvents>();
    Scheduler& scheduler = Service<Scheduler>();
    Service<Clock>().Advance(seconds);
    events.onDeliver();
    RunFixedSteps();

    Service<Input>().Read();
    events.onPointer();

    scheduler.StartComponents();
    events.onFirstUpdate();
    scheduler.Update();
    scheduler.ResumeTasks(TaskPhase::Update);
    events.onSimulate();

    scheduler.StartComponents();  // What the updates made is not drawn before it has started.
    scheduler.LateUpdate();
    events.onLayout();
    events.onDraw();

    scheduler.ResumeTasks(TaskPhase::EndOfFrame);
    Service<Window>().Present();
    scheduler.FreeMemory();
}

void Application::RunFixedSteps() {
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Clock::FIXED_STEP; unsteppedTime -= Clock::FIXED_STEP) {
        Service<Scheduler>().FixedStep();
        Service<FrameEvents>().onOverlaps();
    }
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Service<FrameEvents>().onPause(value);
}

void Application::Quit() {
    Service<LoopSettings>().quit = true;
}

bool Application::QuitRequested() {
    return Service<LoopSettings>().quit || Service<Window>().CloseRequested();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Service<LoopSettings>().framesPerSecond = std::max(1, framesPerSecond);
}
