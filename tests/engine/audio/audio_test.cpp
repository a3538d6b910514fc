/*
 * Plays clips through AudioSource components and checks both the recorded sound and the state that
 * the sources report. A test starts a source, then moves time on with Listen, Run or StepBy;
 * Listen also returns what was heard meanwhile. Positions are in seconds of the clip, so pitch
 * changes how fast they advance. Streamed clips read from an object that may go away while they
 * play.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

// Tolerances: HERTZ for frequencies, LEVEL for loudness measured from a mix or a decoded file,
// EXACT for positions and plain gains.
constexpr float HERTZ = 2, LEVEL = 0.02f, EXACT = 1e-3f;

class AudioTest : public EngineTest {
protected:
    AudioSource& Play(std::shared_ptr<AudioClip> clip, bool loop = false) {
        AudioSource& source = SceneObject::Create().AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    // The first 0.05 s is left out, so sound still settling after a change does not count. Each
    // call also moves time on by 0.15 s.
    float Loudness() { return Listen(0.15s).Between(0.05f, 0.15f).Loudness(); }
};

/// A mono stream over samples, which may claim to be longer than it is.
struct Stream : Tracked {
    std::vector<float> samples;
    // The one read head, shared by every source that plays the clip.
    size_t position = 0;

    explicit Stream(std::vector<float> samples) : samples(std::move(samples)) {}

    std::shared_ptr<AudioClip> Clip(int64_t frames) {
        const auto read = [this](std::span<float> buffer) {
            // A short count tells the reader that the samples have run out, whatever length the
            // clip claims.
            const size_t count = std::min(buffer.size(), samples.size() - position);
            std::copy_n(samples.begin() + position, count, buffer.begin());
            position += count;
            return count;
        };
        // Both callbacks are bound to this object, so they stop working when the Stream is
        // destroyed, even if the clip lives on.
        return AudioClip::Streamed("stream", {frames}, Bind(this, read),
                                   Bind(this, [this](int64_t to) { position = to; }));
    }
};

TEST_F(AudioTest, EveryFileKindPlaysItsToneAndEnds) {
    for (const SoundFileKind kind : {SoundFileKind::Wav, SoundFileKind::Ogg, SoundFileKind::Mp3}) {
        const AudioSource& source = Play(AudioClip::Decode(ToneFile(440, 0.5f, kind)));
        const Samples heard = Listen(0.7s);
        EXPECT_FLOAT_EQ(heard.Seconds(), 0.7f);
        EXPECT_NEAR(heard.DominantFrequency(), 440, HERTZ);
        // The window lies inside the 0.5 s tone, clear of its start and end; the next one lies
        // wholly after it.
        EXPECT_NEAR(heard.Between(0.1f, 0.45f).Loudness(), TONE_AMPLITUDE, LEVEL);
        EXPECT_EQ(heard.Between(0.6f, 0.7f).Loudness(), 0);
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_EQ(Service<AudioDevice>().VoiceCount(), 0);
}

TEST_F(AudioTest, PitchChangesFrequencyAndSpeed) {
    AudioSource& source = Play(Tone(300, 2, 22050));
    source.SetPitch(2);
    EXPECT_NEAR(Listen(0.5s).DominantFrequency(), 600, HERTZ);
    // Half a second at double pitch covers one second of the clip. Another 0.55 s would reach 2.1,
    // so the source ends and its time stays at the length, 2.
    EXPECT_NEAR(source.Time(), 1, EXACT);
    Run(0.55s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 2);
}

TEST_F(AudioTest, ALoopHasNoGapAndEndsOnceSwitchedOff) {
    AudioSource& source = Play(Tone(400, 0.3f), true);
    // 0.3 s of 400 Hz is 120 whole waves, so the rounds join smoothly, and a gap would lower the
    // level beyond the narrow tolerance. One second is three rounds and 0.1 s.
    EXPECT_NEAR(Listen(1s).LoudnessAt(400), TONE_AMPLITUDE, 0.005f);
    EXPECT_NEAR(source.Time(), 0.1f, EXACT);
    // Switching the loop off lets the current round finish: 0.1 + 0.15 = 0.25 is still inside the
    // clip, and 0.35 is past its end.
    source.SetLoop(false);
    Run(0.15s);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PositionFollowsPausesSeeksAndLongFrames) {
    AudioSource& source = Play(Tone(440, 8));
    // A single frame of five seconds must move the position by all five.
    StepBy(5s);
    EXPECT_NEAR(source.Time(), 5, EXACT);
    source.Pause();
    // A seek while paused is kept, and the position stands still until UnPause, so half a second
    // later it is 1.5.
    source.SetTime(1);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Run(0.5s);
    EXPECT_NEAR(source.Time(), 1.5f, EXACT);

    application->SetPaused(true);
    Run(0.5s);
    application->SetPaused(false);
    EXPECT_NEAR(source.Time(), 1.5f, EXACT);
    // Pausing the application holds the position too, but the source still counts as playing,
    // unlike after its own Pause.
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_EQ(source.Time(), 0);
    // Stop rewinds to 0, but a time set afterwards is where the next Play begins.
    source.SetTime(7);
    source.Play();
    EXPECT_NEAR(source.Time(), 7, EXACT);
}

TEST_F(AudioTest, VolumeMuteAndMixerGroupMultiply) {
    AudioMixer mixer;
    AudioSource& source = Play(Tone(400, 1), true);
    source.SetOutput(mixer.Group("scene"));
    source.SetVolume(0.5f);
    // The tone's 0.5 times the volume 0.5 gives 0.25. A group at -20 decibels multiplies by 0.1,
    // giving 0.025.
    EXPECT_NEAR(Loudness(), 0.25f, EXACT);
    mixer.SetFloat("scene", -20);
    EXPECT_NEAR(Loudness(), 0.025f, EXACT);
    source.SetMute(true);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_EQ(mixer.GetFloat("scene"), -20);
    // A group whose level was never set has no value, rather than a default one.
    EXPECT_FALSE(mixer.GetFloat("popup"));
}

TEST_F(AudioTest, OneShotsJoinTheClipAndAllStopsWithTheObject) {
    AudioSource& source = Play(Tone(400, 1));
    source.PlayOneShot(Tone(1000, 1), 0.5f);
    const Samples both = Listen(0.2s);
    EXPECT_NEAR(both.LoudnessAt(400), 0.5f, LEVEL);
    // The one-shot's own scale applies: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(both.LoudnessAt(1000), 0.25f, LEVEL);

    source.SetPlayOnWake(true);
    source.Object().SetActive(false);
    EXPECT_EQ(Loudness(), 0);
    source.Object().SetActive(true);
    // Waking restarts the clip but not the one-shot, which would raise the level above 0.5.
    EXPECT_NEAR(Loudness(), 0.5f, LEVEL);
    EXPECT_EQ(AudioSource::LiveCount(), 1);
    source.Object().Destroy();
    // Neither count can be negative, so a zero sum means that both are zero.
    EXPECT_EQ(AudioSource::LiveCount() + Service<AudioDevice>().VoiceCount(), 0);
}

TEST_F(AudioTest, AStreamIsReadAsItPlaysEvenByTwoSources) {
    std::vector<float> samples = ToneSamples(400, 2);
    std::ranges::copy(ToneSamples(1000, 2), std::back_inserter(samples));
    auto stream = std::make_unique<Stream>(samples);
    const auto clip = stream->Clip(std::ssize(samples));
    const AudioSource& first = Play(clip);
    // Four seconds are available, yet starting to play must read less than 48000 samples of them.
    EXPECT_LT(stream->position, 48000u);
    // The second source starts where the 1000 Hz half begins, so hearing both tones proves that
    // each keeps its own place despite the shared read head.
    Play(clip).SetTime(2);
    const Samples both = Listen(1s);
    EXPECT_NEAR(both.LoudnessAt(400), 0.5f, LEVEL);
    EXPECT_NEAR(both.LoudnessAt(1000), 0.5f, LEVEL);

    stream.reset();
    EXPECT_EQ(Loudness(), 0);
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(AudioTest, OddClipsAndSettingsNeitherHangNorCrash) {
    Stream liar(ToneSamples(400, 0.1f));
    // One stream ends far sooner than it claims, and one looping clip has no frames at all, so
    // neither may wait for an end that does not come.
    const AudioSource &cutShort = Play(liar.Clip(1'000'000)), &empty = Play(Tone(400, 0), true);
    AudioSource& tiny = Play(AudioClip::FromSamples("tiny", std::vector{NAN}), true);
    tiny.SetPitch(NAN);
    tiny.SetVolume(INFINITY);
    // Far beyond what an integer frame number can hold.
    tiny.SetTime(1e30f);
    Run(0.2s);
    EXPECT_FALSE(cutShort.IsPlaying() || empty.IsPlaying());
    EXPECT_TRUE(tiny.IsPlaying());

    Bytes file = ToneFile(400, 0.1f, SoundFileKind::Ogg);
    // Forty bytes are too few for the whole file; a cut file and an empty one both decode to null.
    file.resize(40);
    EXPECT_FALSE(AudioClip::Decode(file) || AudioClip::Decode({}));
}

TEST_F(AudioTest, WithoutASoundCardSoundsStillTakeTheirTime) {
    // Replaces the fixture's device with a default one, which has no output to drive the playback.
    Services::Provide(std::make_unique<AudioDevice>());
    const AudioSource& source = Play(Tone(440, 0.5f));
    Run(0.4s);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Logged("No sound device"), 1);
}

}  // namespace
