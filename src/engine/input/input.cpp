#include "engine/input/input.h"

namespace {

/// Gives whether the button changed.
bool Set(ButtonState& button, bool down) {
    if (button.held == down) return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
}

}  // namespace

void Input::Read() {
    pointer = {.held = pointer.held};
    back = {.held = back.held};
    keystrokes.clear();
    const Vec2 start = position;
    for (bool more = true; more && !queue.empty(); queue.pop_front()) {
        // A quick swipe gets a frame as a drag before its release, or it would pass for a tap.
        if (pointer.held && position != start && std::holds_alternative<PointerButton>(queue.front())) break;
        more = std::visit([this](const auto& event) { return Apply(event); }, queue.front());
    }
}

bool Input::Apply(const PointerMove& event) {
    position = event.position;
    return true;
}

bool Input::Apply(const PointerButton& event) {
    position = event.position;
    return !Set(pointer, event.down);
}

bool Input::Apply(const BackKey& event) {
    return !Set(back, event.down);
}

bool Input::Apply(const Keystroke& event) {
    keystrokes.push_back(event);
    return true;
}
