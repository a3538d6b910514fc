#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "engine/input/input.h"

class Application;

/// A small child at the screen: taps, drags, swipes, long presses, the back key, pauses and turns of the window, in
/// an order and at a pace that a seed fixes, with frames that last anything from nothing to five seconds.
class Toddler {
public:
    /// `frame` runs one frame of the given length; `application` is asked for at each pause, as it may have been
    /// started again meanwhile.
    Toddler(uint32_t seed, std::function<void(float seconds)> frame, std::function<Application&()> application);

    /// Plays until at least `frames` more frames have run.
    void Play(int64_t frames);
    /// How many frames and gestures have run so far.
    int64_t Frames() const { return frames; }
    int64_t Gestures() const { return gestures; }

private:
    void Gesture();
    void Tap();
    void LongPress();
    void Drag(bool swipe);
    void Back();
    void Pause();
    void Resize();
    void Idle();

    /// Most often a point over something that takes a press, as children aim at what they see; else anywhere.
    Vec2 Somewhere();
    Vec2 Anywhere();
    float FrameTime();
    void Frame();
    /// Runs frames of random length until `seconds` have passed.
    void Wait(float seconds);
    void Send(Input::RawEvent event);

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    bool Chance(float probability) { return Uniform(0, 1) < probability; }

    std::mt19937 random;
    std::function<void(float)> frame;
    std::function<Application&()> application;
    int64_t frames = 0, gestures = 0;
};
