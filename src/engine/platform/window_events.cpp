// Turns the system's events into ours. SDL reports the first finger as the left mouse button.

#include <SDL.h>

#include <optional>

#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace {

using Key = Keystroke::Key;

// Bounds the sleep: with no events at all, `WaitForEvents` still returns after a tenth of a
// second.
constexpr int IDLE_WAIT_MS = 100;

std::optional<Key> EditingKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

// The scan code too, because in a Cyrillic layout no key is "v".
bool IsPaste(const SDL_Keysym& key) {
    const bool v = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    return (v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string ClipboardText() {
    // SDL allocates this text and wants it back through `SDL_free`. A null result becomes an empty
    // string.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// The back key is queued on press and release, the others on press alone. Repeats from a held key
// count as presses, so holding Backspace keeps deleting. Typed characters don't come from here but
// from `SDL_TEXTINPUT`.
void QueueKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool down = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) return input.Queue(Input::BackKey{down});
    if (!down) return;
    if (IsPaste(event.keysym)) return input.Queue(Keystroke{Key::Paste, ClipboardText()});
    if (const auto key = EditingKey(event.keysym)) input.Queue(Keystroke{*key});
}

// The sensor reports the force that holds the device up; we report gravity.
Vec3 Gravity(const SDL_SensorEvent& event) {
    // Dividing by standard gravity gives units of g: a device lying face up reports about 9.8 on
    // z, which becomes -1.
    return Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
}

}  // namespace

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents() {
    // The null pointer leaves the event in SDL's queue, where the next `PumpEvents` finds it.
    SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MS);
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Service<Input>();
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            // Any window event rereads both the flag and the size, so no kind of event has to be
            // told apart and none can leave them stale.
            minimised = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
            MeasureSize();
            break;
        case SDL_MOUSEMOTION: input.Queue(Input::PointerMove{ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Queue(Input::PointerButton{ToScreen(event.button.x, event.button.y), event.button.state != 0});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: QueueKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Queue(Keystroke{Key::Text, event.text.text}); break;
        case SDL_SENSORUPDATE: input.SetAcceleration(Gravity(event.sensor)); break;
        default: break;
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    IntVec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // SDL counts from the top left in window units, while the screen counts pixels from the bottom
    // left. The half aims at the middle of a unit. With 640 by 360 units on 1280 by 720 pixels,
    // the top left unit (0, 0) becomes (1, 719).
    const Vec2 pixels = Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(size) / Vec2(glm::max(points, 1));
    // In a portrait area the result may be negative or beyond the screen's size, when the pointer
    // is over the window's margins.
    return pixels - Vec2(Screen::Origin());
}
