#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"

class Voice;
struct ALCcontext_struct;
struct ALCdevice_struct;

/// Where all sound goes: `Service<AudioDevice>()`. It opens when the first sound plays. Without a sound card the
/// engine mixes each frame's worth of sound itself, so that sounds still take their time and end.
class AudioDevice : public Tracked {
public:
    /// Of the mix that the engine makes itself.
    static constexpr int FREQUENCY = 48000, CHANNELS = 2;

    enum class Output { SoundCard, Silent };

    explicit AudioDevice(Output output = Output::SoundCard);
    ~AudioDevice();

    /// Opens the device now, which spares the first sound the wait. False when not even silent mixing works.
    bool Open();
    /// Holds every sound where it is.
    void SetPaused(bool value);
    /// How many sounds are playing or paused.
    int VoiceCount() const { return static_cast<int>(voices.size()); }

    /// Without a sound card, from the first sound on: what has been heard since the frame before.
    Event<std::span<const float>> onMix;

private:
    friend class Voice;

    bool OpenSoundCard();
    bool OpenSilent();
    bool Adopt(ALCdevice_struct* opened, const int* attributes);
    void Update();
    void Mix(int frames);
    void FeedVoices();

    Output output;
    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::vector<Voice*> voices;
    double unmixedFrames = 0;
    bool tried = false, paused = false;
};
