#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/maths.h"

/// The state of the one pointer, or of the back key, in this frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< Went down in this frame.
    bool released = false;  ///< Came up in this frame.
};

/// Typed text, or one editing key.
struct Keystroke {
    enum class Key { Text, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab, Paste };

    Key key = Key::Text;
    std::string text;  ///< UTF-8: what was typed or pasted.
};

/// What the user does, a frame at a time. The window, or a test, queues events; code polls `Service<Input>()`.
/// Positions are screen pixels from the bottom left.
class Input {
public:
    struct PointerMove {
        Vec2 position;
    };
    struct PointerButton {
        Vec2 position;
        bool down;
    };
    struct BackKey {
        bool down;
    };
    using RawEvent = std::variant<PointerMove, PointerButton, BackKey, Keystroke>;

    void Queue(RawEvent event) { queue.push_back(std::move(event)); }
    /// Takes this frame's share of the queue. A frame ends at a press or a release, so that none is ever missed.
    void Read();

    const ButtonState& Pointer() const { return pointer; }
    Vec2 PointerPosition() const { return position; }
    const ButtonState& Back() const { return back; }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    /// In units of gravity, along the screen's axes; zero on a device without the sensor.
    Vec3 Acceleration() const { return acceleration; }
    void SetAcceleration(Vec3 value) { acceleration = value; }

private:
    // Each gives whether the frame may take another event.
    bool Apply(const PointerMove& event);
    bool Apply(const PointerButton& event);
    bool Apply(const BackKey& event);
    bool Apply(const Keystroke& event);

    std::deque<RawEvent> queue;
    ButtonState pointer, back;
    Vec2 position;
    Vec3 acceleration;
    std::vector<Keystroke> keystrokes;
};
