/*
 * Synthesises nine short effects and tunes and stores them in the book as Ogg under fixed keys.
 * All of them pass through Add, which brings them to one peak level.
 */
#include "builder/library/games_book_sounds.h"

#include "synth/sequencer.h"

namespace BookBuilder {
namespace {

/// Soft enough to sit under the narration of other books.
constexpr float PEAK = 0.45f;

// Normalising comes before the samples are handed over, so a sound added through here is stored at
// the common level.
void Add(Book& book, const std::string& key, Synth::Sound sound) {
    sound.Normalise(PEAK);
    book.AddSound(key, sound.samples, SoundFormat::Ogg);
}

}  // namespace

void AddGamesSounds(Book& book) {
    using namespace Synth;
    Add(book, "tap", Pop(Hertz("G5"), Hertz("C6"), 0.09));
    Add(book, "pick", Pop(Hertz("E5"), Hertz("A5"), 0.08));
    Add(book, "turn", Swish(900, 1800, 0.18));
    Add(book, "munch", Tune(400).Play(Marimba, "C5 E5 C5").Once());
    Add(book, "match", Tune(240).Play(Bell, "E5 G5:2").Once());
    Add(book, "unlock", Tune(300).Play(Pluck, "G5 C6").Once());
    Add(book, "fanfare", Tune(200).Play(Bell, "G4 C5 E5 G5:2 E5 G5:3").Once());
    Add(book, "gulp", Tune(360).Play(Marimba, "G4 C5 E5 G5").Once());
    Add(book, "cheer",
        Tune(160).Play(Bell, "C5 E5 G5 C6:2").Play(Pluck, "C4:2 G4:2 C5:2", 0.6f).Once().Reverberate(0.3f));
}

}  // namespace BookBuilder
