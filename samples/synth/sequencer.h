#pragma once

#include <string_view>

#include "synth/instruments.h"

namespace Synth {

/// The pitch of a note such as "A4" (440), "F#5" or "Bb3". Throws `std::invalid_argument` for anything else.
double Hertz(std::string_view note);

/// Lays melodies over one another, all from the first beat.
///     Tune(90).Play(Bell, "E5 D5 C5:2 | -:1.5 G4:0.5 C4+E4+G4:2").Loop()
class Tune {
public:
    explicit Tune(double beatsPerMinute) : beat(60 / beatsPerMinute) {}

    /// A step of the score is a note, a chord joined by "+" or the rest "-". It lasts as many beats as follow a ":",
    /// else one. A "|" is only for the eye.
    Tune& Play(Instrument instrument, std::string_view score, float gain = 1);

    /// Played once, with the last notes ringing out.
    Sound Once() const;
    /// Exactly as long as the longest melody, and seamless when repeated.
    Sound Loop() const { return Once().WrapAt(length); }

private:
    double beat, length = 0;
    Sound mix;
};

}  // namespace Synth
