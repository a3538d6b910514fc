/*
 * Opens an SDL window with an OpenGL ES 3 context and tracks its size in pixels. `library`,
 * `window` and `context` are built in that order, since each needs the one before, and are
 * released in reverse. A step that fails throws, and what was already built is released on the way
 * out.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace {

constexpr IntVec2 SMALLEST_SIZE{320, 240};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// With no display SDL goes offscreen without a word, which nobody wants unless they asked for it.
bool FellBackToOffscreen() {
    // Video must be running by now, because the driver's name is null before that. The hint that
    // `Library` sets for offscreen use counts as asking.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The accelerometer is optional: without one, or when none opens, the window works and no sensor
// events come. `SDL_Quit` closes the sensor.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    if (FellBackToOffscreen()) throw std::runtime_error("cannot open a window: there is no display");
    // SDL reads these attributes when it creates the window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                         options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    return window;
}

}  // namespace

struct Window::Library {
    explicit Library(bool offscreen) {
        // Override priority makes this win over a driver chosen in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("reach the display");
        OpenAccelerometer();
    }
    ~Library() { SDL_Quit(); }
};

Window::Window(const WindowOptions& options)
    : library(std::make_unique<Library>(options.offscreen)),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("start OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    MeasureSize();
}

Window::~Window() = default;

void Window::Resize(IntVec2 newSize) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // An offscreen window's surface keeps its first size, so the context moves to a new window.
        SDL_Window* resized = OpenWindow({.size = newSize, .offscreen = true});
        // The context must be current on the new window before `reset` destroys the old one.
        SDL_GL_MakeCurrent(resized, context.get());
        window.reset(resized);
    } else {
        // SDL takes this size in its own units, which on a high-density display are larger than
        // pixels, so `MeasureSize` reads the result back.
        SDL_SetWindowSize(window.get(), newSize.x, newSize.y);
    }
    MeasureSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::MeasureSize() {
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least one pixel each way, so that nothing divides by a size of zero.
    size = glm::max(size, 1);
}
