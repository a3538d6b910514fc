#include "engine/application.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace {

using RealClock = std::chrono::steady_clock;
using RealDuration = std::chrono::duration<float>;

/// Blocks of at least this size are mapped of their own, the most that glibc allows: only pictures of over eight
/// million pixels.
constexpr int MAPPED_FROM_BYTES = 32 << 20;
/// The top of a heap that is given back once it is free. The graphics driver takes and frees some megabytes on the
/// main thread in each frame, some 64 KiB a draw: below that, the heap gave them back at the end of each frame and
/// faulted them in again in the next, which cost a page of 30 draws a millisecond.
constexpr int TRIMMED_FROM_BYTES = 16 << 20;

struct LoopSettings {
    int framesPerSecond = 60;
    bool quit = false;
};

}  // namespace

Application::Application(const WindowOptions& options) {
    // Pictures are decoded on workers into buffers of megabytes, and the graphics driver takes as many on the main
    // thread for each texture, which a software rasteriser clears. Memory new to the process costs a page fault for
    // each 4 KiB: for a picture of 1024 x 1024 that took the main thread 4 ms, eight times as long as filling it. With
    // one heap for every thread, and such buffers in it, the buffer that a worker decoded a picture into serves the
    // next texture, and the heaps of workers keep nothing that only they could use again.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
    mallopt(M_TRIM_THRESHOLD, TRIMMED_FROM_BYTES);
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
