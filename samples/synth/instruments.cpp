/*
 * Computes samples from formulas in time, which `Sound::Of` evaluates. Struck notes are sums of
 * decaying sines, the flute and the pop bend the phase of a sine, and the swish filters noise. No
 * state outlives a call, so equal arguments give equal sounds.
 */
#include "synth/instruments.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double PI = std::numbers::pi, TURN = 2 * PI;

/// One sine wave of a struck note: its multiple of the pitch, its strength, and how much faster than the note it dies.
struct Partial {
    double ratio, strength, haste;
};

/// A note that dies away over `seconds`.
Sound Struck(double hertz, double seconds, std::initializer_list<Partial> partials) {
    constexpr double DECAY = 5.5;
    Sound sound;
    for (const Partial& partial : partials) {
        // A partial at or above half the sample rate, 24000 Hz, would fold back as a wrong, lower
        // tone. A marimba at 2500 Hz therefore loses its tenth multiple.
        if (hertz * partial.ratio >= RATE / 2) continue;
        const double life = seconds / partial.haste;
        const auto wave = [&](double t) {
            return std::sin(TURN * hertz * partial.ratio * t) * std::exp(-DECAY * t / life);
        };
        sound.Add(Sound::Of(life, wave), 0, partial.strength);
    }
    return sound;
}

/// From 0 up to 1 and back, smoothly, as `progress` goes from 0 to 1.
double Swell(double progress) {
    return std::pow(std::sin(PI * progress), 2);
}

}  // namespace

Sound Bell(double hertz, double seconds) {
    constexpr double RING = 1.2;
    return Struck(hertz, seconds + RING, {{1, 0.7, 1}, {2, 0.16, 1.8}, {3, 0.05, 3}, {5.4, 0.04, 9}});
}

Sound Pluck(double hertz, double seconds) {
    constexpr double RING = 0.9;
    return Struck(hertz, seconds + RING, {{1, 0.55, 1}, {2, 0.26, 1.6}, {3, 0.12, 2.6}, {4, 0.05, 4}, {5, 0.02, 6}});
}

Sound Marimba(double hertz, double seconds) {
    constexpr double RING = 0.15;
    return Struck(hertz, seconds + RING, {{1, 0.8, 1}, {4, 0.12, 4}, {10, 0.02, 10}});
}

Sound Flute(double hertz, double seconds) {
    constexpr double VIBRATO_HERTZ = 5, VIBRATO_DEPTH = 0.003, EDGE = 0.09;
    return Sound::Of(seconds + EDGE, [=](double t) {
        // The inner sine is the integral of the vibrato, so the pitch itself swings by 0.3
        // percent, about 1.3 Hz at 440, five times a second.
        const double phase = hertz * (TURN * t + VIBRATO_DEPTH / VIBRATO_HERTZ * std::sin(TURN * VIBRATO_HERTZ * t));
        // Rises over the first 0.09 s, holds at Swell(0.5) = 1, and starts to fall at `seconds`,
        // just as the next note of a melody rises.
        const double breath = Swell(std::min({EDGE, t, seconds + EDGE - t}) / (2 * EDGE));
        return breath * (0.5 * std::sin(phase) + 0.1 * std::sin(2 * phase) + 0.03 * std::sin(3 * phase));
    });
}

Sound Pop(double fromHertz, double toHertz, double seconds) {
    constexpr double DECAY = 4;
    return Sound::Of(seconds, [=](double t) {
        // The phase needs the mean pitch since the start, hence the half: Pop(420, 900, 0.07) ends
        // with a mean of 660 while it sounds at 900.
        const double meanHertz = std::lerp(fromHertz, toHertz, t / seconds / 2);
        return std::sin(TURN * meanHertz * t) * std::exp(-DECAY * t / seconds);
    });
}

Sound Swish(double fromHertz, double toHertz, double seconds) {
    constexpr double WIDTH = 1.1;
    std::minstd_rand noise;
    double low = 0, band = 0;  // A state-variable band-pass filter.
    // Each call moves the noise and the filter on, so it must be called once per sample and in
    // order, as `Sound::Of` does.
    const auto wave = [&](double t) {
        const double tuning = 2 * std::sin(PI * std::lerp(fromHertz, toHertz, t / seconds) / RATE);
        low += tuning * band;
        band += tuning * (2.0 * noise() / noise.max() - 1 - low - WIDTH * band);
        return band * Swell(t / seconds);
    };
    return Sound::Of(seconds, wave).Normalise(1);
}

}  // namespace Synth
