#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"

struct SDL_Window;
union SDL_Event;

struct WindowOptions {
    std::string title;
    IntVec2 size{1280, 720};
    /// Draws to memory and needs no display.
    bool offscreen = false;
};

/// The application's window with its OpenGL ES 3 context. Opening it throws when it cannot be had.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels.
    IntVec2 Size() const { return size; }
    void Resize(IntVec2 newSize);

    /// Takes the system's events, and queues those of the user in `Input`.
    void PumpEvents();
    /// Sleeps until an event arrives or a moment has passed.
    void WaitForEvents();
    void Present();

    bool Minimised() const { return minimised; }
    /// Set by the close button, SIGINT and SIGTERM.
    bool CloseRequested() const { return closeRequested; }

private:
    struct Library;

    void Handle(const SDL_Event& event);
    void MeasureSize();
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<Library> library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    IntVec2 size;
    bool minimised = false;
    bool closeRequested = false;
};
