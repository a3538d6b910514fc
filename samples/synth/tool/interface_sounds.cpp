// Writes the application's own sounds into the folder that it is given.

#include <cstdio>
#include <filesystem>

#include "synth/sequencer.h"

using namespace Synth;

namespace {

Sound Click() {
    // The marimba is held for 0 s, so only its ring of 0.15 s is heard, from 5 ms into the pop.
    return Pop(420, 900, 0.07).Add(Marimba(Hertz("G5"), 0), 0.005, 0.35f).Normalise(0.45f);
}

Sound Key() {
    return Marimba(Hertz("C5"), 0.05).Normalise(0.55f);
}

Sound Popup() {
    return Sound()
        .Add(Swish(500, 1500, 0.25), 0, 0.2f)
        .Add(Marimba(Hertz("C5"), 0.1), 0.06)
        .Add(Marimba(Hertz("G5"), 0.2), 0.15, 0.8f)
        .Normalise(0.4f);
}

/// The sheet lifts, sweeps over, and settles.
Sound PageTurn() {
    // Each Swish arrives with a peak of 1, so the gains alone set the balance. The three overlap,
    // the last running from 0.38 to 0.52 s.
    return Sound()
        .Add(Swish(3200, 2400, 0.12), 0, 0.4f)
        .Add(Swish(900, 2600, 0.42), 0.05)
        .Add(Swish(700, 300, 0.14), 0.38, 0.6f)
        .Normalise(0.35f);
}

Sound Chime() {
    // A beat lasts 0.125 s while a bell rings 1.2 s longer than its note, so the four notes merge
    // into a chord.
    return Tune(480).Play(Bell, "C5 E5 G5 C6:2").Once().Normalise(0.4f);
}

/// A slow waltz in C major: a music box over a harp.
Sound StoreMusic() {
    // Bell and harp each fill 16 bars of three beats, 48 beats or about 34.3 s, which sets the
    // loop's length. The flute rests for the first eight bars. The level is set again after Loop,
    // because folding the tail onto the start can raise the peak.
    return Tune(84)
        .Play(Bell,
              "E5:2 G5 | A5 G5 E5 | F5:2 A5 | G5:3 | E5:2 G5 | C6 B5 A5 | F5 E5 C5 | D5:3 | "
              "A5:2 C6 | B5:1.5 A5:0.5 G5 | G5:2 E5 | A5:2 E5 | F5 A5 F5 | D5 G5 B4 | C5:3 | -:3")
        .Play(Pluck,
              "C3 G3 E4 | A2 E3 C4 | F3 A3 C4 | C3 G3 E4 | C3 G3 E4 | A2 E3 C4 | F3 A3 C4 | G2 D3 B3 | "
              "F3 A3 C4 | G3 B3 D4 | E3 G3 B3 | A2 E3 C4 | D3 A3 F4 | G2 D3 B3 | C3 G3 E4 | G2 D4 B3",
              0.7f)
        .Play(Flute, "-:24 | F4:3 | D4:3 | E4:6 | D4:6 | E4:3", 0.16f)
        .Loop()
        .Normalise(0.35f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: interface_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<const char*, Sound> sounds[] = {
        {"click.wav", Click()},        {"key.wav", Key()},     {"popup.wav", Popup()},
        {"page_turn.wav", PageTurn()}, {"chime.wav", Chime()}, {"store_music.wav", StoreMusic()},
    };
    for (const auto& [name, sound] : sounds) {
        // The first failure ends the run with status 1; files written before it remain.
        if (!sound.WriteWav(folder / name)) return 1;
    }
}
