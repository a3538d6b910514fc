/*
 * Builds the lullaby and the touch effects from written notes and short synthesised pops and
 * swishes. Each function makes a new Sound and ends with Normalise, so the level is set after the
 * parts are mixed and any reverberation is added.
 */
#include "builder/library/storybook_sounds.h"

#include "synth/sequencer.h"

namespace BookBuilder::StorySounds {

using namespace Synth;

namespace {

/// How loud the effects are: well under the narration, which peaks near full scale.
constexpr float EFFECT = 0.4f;

}  // namespace

// The parts have to stay equally long to come round together: each has 24 beats, 8 bars of 3, with
// the flute resting for 12 before its four notes of 3.
Sound Lullaby() {
    return Tune(66)
        .Play(Bell, "A5:2 C6 | Bb5 A5 G5 | F5:2 G5 | A5:3 | D6:2 C6 | Bb5 A5 G5 | A5 G5 E5 | F5:3")
        .Play(Pluck, "F3 C4 A4 | Bb2 F3 D4 | F3 C4 A4 | C3 G3 E4 | Bb2 F3 D4 | G2 D3 Bb3 | C3 G3 E4 | F3 C4 A4", 0.6f)
        .Play(Flute, "-:12 | F4:3 | D4:3 | C4:3 | A3:3", 0.12f)
        .Loop()
        .Normalise(0.22f);
}

Sound Twinkle() {
    return Tune(360).Play(Bell, "C6 F6 A6 C7:2").Once().Normalise(EFFECT);
}

Sound Bump() {
    return Pop(180, 70, 0.25).Add(Swish(600, 200, 0.2), 0, 0.2f).Normalise(EFFECT);
}

Sound Sniff() {
    return Sound().Add(Swish(2400, 3200, 0.12)).Add(Swish(2600, 3400, 0.14), 0.18).Normalise(0.3f);
}

Sound Hoot(bool asking) {
    return Tune(150).Play(Flute, asking ? "A3:1.2 -:0.3 C4:1.6" : "C4:1.2 -:0.3 A3:1.6").Once().Normalise(EFFECT);
}

Sound Ribbit(int step) {
    static constexpr const char* NOTES[] = {"F3", "A3", "C4"};
    // Steps above 2 wrap round, so 3 sings F3 again; step must not be negative.
    const double hertz = Hertz(NOTES[step % 3]);
    return Sound().Add(Pop(hertz * 0.9, hertz, 0.09)).Add(Pop(hertz, hertz * 1.05, 0.12), 0.11).Normalise(EFFECT);
}

Sound Whoosh() {
    return Swish(400, 1400, 0.7).Reverberate(0.2f).Normalise(0.3f);
}

Sound Boing() {
    return Pop(220, 520, 0.35).Add(Marimba(Hertz("F5"), 0.1), 0.02, 0.3f).Normalise(EFFECT);
}

Sound Celebration() {
    return Tune(240)
        .Play(Bell, "F5 A5 C6 F6:3")
        .Play(Pluck, "F4+A4+C5:6", 0.5f)
        .Once()
        .Reverberate(0.3f)
        .Normalise(EFFECT);
}

}  // namespace BookBuilder::StorySounds
