#pragma once

#include "engine/platform/window.h"

/// The window and the frame loop. When it goes, so does every object and every service.
class Application {
public:
    explicit Application(const WindowOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs frames in real time until something quits.
    void Run();
    /// Runs one frame, `seconds` after the last.
    void RunFrame(float seconds);
    void SetPaused(bool value);

    /// Ends `Run` after this frame.
    static void Quit();
    static bool QuitRequested();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    void RunFixedSteps();

    float unsteppedTime = 0;
    bool paused = false;
};
