/*
 * Checks the synthesiser by measuring the sound it makes, and the packaged sounds by listening to
 * them in a running engine.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "synth/sequencer.h"

using namespace Synth;

namespace {

TEST(Synth, EveryInstrumentIsInTune) {
    // A natural, a sharp and a flat, from the third octave to the fifth.
    const std::pair<const char*, float> notes[] = {{"A4", 440}, {"C4", 261.63f}, {"F#5", 739.99f}, {"Bb3", 233.08f}};
    for (const Instrument instrument : {Bell, Pluck, Marimba, Flute}) {
        for (const auto& [note, hertz] : notes) {
            EXPECT_NEAR(Samples{instrument(Hertz(note), 0.5).samples}.DominantFrequency(), hertz, 2) << note;
        }
    }
    // Nothing at all, an unknown letter, no octave, an unknown accidental, and an accidental
    // without an octave.
    for (const char* bad : {"", "H4", "A", "Ax4", "A#"}) EXPECT_THROW(Hertz(bad), std::invalid_argument) << bad;
}

TEST(Synth, ATuneKeepsTimeAndLoopsWithoutASeam) {
    // At 120 beats a minute a beat lasts 0.5 s. The bars hold 1 + 1 and 0.5 + 1.25 + 0.25 beats,
    // so the loop has 4 beats, or 2 s.
    const Samples loop{Tune(120).Play(Marimba, "A4 - | A5+E5:0.5 -:1.25 C4:0.25").Loop().samples};
    EXPECT_FLOAT_EQ(loop.Seconds(), 2);
    EXPECT_NEAR(loop.Between(0, 0.5f).DominantFrequency(), 440, 2);
    // A5, at 880 Hz, enters on the third beat, which is at 1 s.
    EXPECT_GT(loop.Between(1, 1.1f).LoudnessAt(880), 10 * loop.Between(0.9f, 1).LoudnessAt(880));
    // C4 starts at 3.75 beats, or 1.875 s, and rings on past the end. Hearing it in the first
    // moments shows that its tail was carried round to the start.
    EXPECT_GT(loop.Between(0, 0.05f).LoudnessAt(261.63f), 0.02f);
    EXPECT_NEAR(loop.values.front(), loop.values.back(), 0.01f);
}

using PackagedSoundsTest = EngineTest;

TEST_F(PackagedSoundsTest, AllAreThereAndGentle) {
    AudioSource& source = SceneObject::Create().AddComponent<AudioSource>();
    for (const char* name : {"click", "key", "popup", "page_turn", "chime", "store_music"}) {
        source.SetClip(AudioClip::Packaged(name));
        source.Play();
        // The lower bound catches a silent file; the upper one is well under the 0.5 of a full
        // `Tone`.
        EXPECT_THAT(Listen(0.3s).Loudness(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.35f))) << name;
    }
    EXPECT_FALSE(AudioClip::Packaged("thunder"));
    EXPECT_EQ(Logged("Sound not found: thunder"), 1);
}

}  // namespace
