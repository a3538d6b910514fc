/*
 * Turns written scores into sound. Play splits a score into steps, gets each pitch from Hertz,
 * calls the instrument and mixes the note in at the running time. Each Play starts again from
 * zero, so melodies stack, and Once finishes a copy, leaving the mix free for more.
 */
#include "synth/sequencer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Synth {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

double Hertz(std::string_view note) {
    constexpr std::string_view OCTAVE = "C D EF G A B";
    constexpr int A = 9, CONCERT_OCTAVE = 4;
    constexpr double CONCERT_PITCH = 440;
    const bool sharp = note.size() == 3 && note[1] == '#', flat = note.size() == 3 && note[1] == 'b';
    if (note.size() != 2u + sharp + flat || note[0] < 'A' || note[0] > 'G' || !std::isdigit(note.back())) {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    // A letter's place in OCTAVE is its distance from C in semitones. "Bb3" gives 11 - 1 - 9 = 1,
    // so 440 * 2^(3 - 4 + 1/12), about 233 Hz.
    const int semitones = static_cast<int>(OCTAVE.find(note[0])) + sharp - flat - A;
    return CONCERT_PITCH * std::exp2(note.back() - '0' - CONCERT_OCTAVE + semitones / 12.0);
}

Tune& Tune::Play(Instrument instrument, std::string_view score, float gain) {
    double time = 0;
    for (const std::string& step : Split(score, ' ')) {
        if (step == "|") continue;
        const std::vector<std::string> parts = Split(step, ':');
        const double seconds = beat * (parts.size() > 1 ? std::stod(parts[1]) : 1);
        for (const std::string& note : Split(parts.at(0), '+')) {
            if (note != "-") mix.Add(instrument(Hertz(note), seconds), time, gain);
        }
        // Time moves on by the written length, not the sound's, so a ringing note overlaps the
        // next.
        time += seconds;
    }
    length = std::max(length, time);
    return *this;
}

Sound Tune::Once() const {
    constexpr float ROOM = 0.5f, PEAK = 0.6f;
    // The echoes change the peak, so the level is set after them.
    return Sound(mix).Reverberate(ROOM).Normalise(PEAK);
}

}  // namespace Synth
