/*
 * Plays voices through an OpenAL context, either on the sound card or on a loopback device that is
 * rendered here. FrameEvents drives it: on each delivery Update feeds the voices and, for silent
 * output, mixes as many frames as the elapsed time calls for. Both ways of opening go through
 * Adopt, which sets the device and context together.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/voice.h"
#include "engine/core/frame.h"
#include "engine/core/services.h"

namespace {

constexpr int MAX_VOICES = 256;
/// Voices are fed between slices, so a long frame leaves no gap.
constexpr int SLICE_FRAMES = 1024;
/// After a longer frame (the machine slept) sounds have moved on by this much, and no time is lost on the rest.
constexpr float LONGEST_MIX = 10.0f;

}  // namespace

AudioDevice::AudioDevice(Output output) : output(output) {
    Service<FrameEvents>().onDeliver.Add(Bind(this, &AudioDevice::Update));
    Service<FrameEvents>().onPause.Add(Bind(this, &AudioDevice::SetPaused));
}

// Voices end first, while the context still exists. Each End must take its voice off the list, or
// the loop would not finish.
AudioDevice::~AudioDevice() {
    while (!voices.empty()) voices.back()->End();
    if (!context) return;
    // OpenAL wants a context to be released before it is destroyed, and destroyed before its
    // device is closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioDevice::Open() {
    // Opening is tried once; later calls return the outcome of the first.
    if (std::exchange(tried, true)) return context != nullptr;
    if (output == Output::SoundCard) {
        if (OpenSoundCard()) return true;
        Log::Warning("No sound device: playing silently");
        // From here on Update mixes by itself and SetPaused makes no calls to the device.
        output = Output::Silent;
    }
    if (!OpenSilent()) Log::Error("Sound cannot be mixed");
    return context != nullptr;
}

bool AudioDevice::OpenSoundCard() {
    const ALCint attributes[] = {ALC_STEREO_SOURCES, MAX_VOICES, 0};
    if (!Adopt(alcOpenDevice(nullptr), attributes)) return false;
    // A pause set before opening had no device to act on, so it is applied now.
    SetPaused(paused);
    return true;
}

bool AudioDevice::OpenSilent() {
    // A loopback device has no format of its own. These values must agree with the buffer in Mix:
    // stereo floats at FREQUENCY.
    const ALCint attributes[] = {
        ALC_STEREO_SOURCES,
        MAX_VOICES,  //
        ALC_FREQUENCY,
        FREQUENCY,  //
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,  //
        ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,  //
        ALC_OUTPUT_LIMITER_SOFT,
        ALC_FALSE,
        0,
    };
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

bool AudioDevice::Adopt(ALCdevice* opened, const int* attributes) {
    if (!opened) return false;
    context = alcCreateContext(opened, attributes);
    if (!context) {
        alcCloseDevice(opened);
        return false;
    }
    device = opened;
    alcMakeContextCurrent(context);
    return true;
}

void AudioDevice::SetPaused(bool value) {
    paused = value;
    // Silent output needs no call, as Update stops mixing while paused.
    if (device && output == Output::SoundCard) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void AudioDevice::Update() {
    if (!device || paused) return;
    FeedVoices();
    if (output == Output::SoundCard) return;
    unmixedFrames += static_cast<double>(std::min(Time::UnscaledDelta(), LONGEST_MIX)) * FREQUENCY;
    int frames = static_cast<int>(std::lround(unmixedFrames));
    // The rounding error is carried over, so it does not add up: 0.0167 s is 801.6 frames, of
    // which 802 are mixed and -0.4 is kept.
    unmixedFrames -= frames;
    // 2500 frames go as 1024, 1024 and 452.
    for (; frames > 0; frames -= SLICE_FRAMES) Mix(std::min(frames, SLICE_FRAMES));
}

void AudioDevice::Mix(int frames) {
    std::array<float, SLICE_FRAMES * CHANNELS> samples{};
    // Without voices the buffer stays zero and is still sent to onMix, so listeners get silence of
    // the right length.
    if (!voices.empty()) alcRenderSamplesSOFT(device, samples.data(), frames);
    onMix(std::span(samples).first(frames * CHANNELS));
    FeedVoices();
}

/// From the back, as a voice that ends leaves the list.
void AudioDevice::FeedVoices() {
    for (size_t i = voices.size(); i-- > 0;) voices[i]->Feed();
}
