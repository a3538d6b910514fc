/*
 * Turns named decibel levels into sample gains. Sources hold the same group objects as the mixer
 * does, so a level set by name reaches them without another lookup.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace {
constexpr float SILENT_DECIBELS = -80.0f;
}

float AudioMixerGroup::Gain() const {
    return decibels > SILENT_DECIBELS ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(const std::string& name) {
    // A new name leaves an empty pointer in the map, which the reference then fills in place.
    std::shared_ptr<AudioMixerGroup>& group = groups[name];
    if (!group) group = std::make_shared<AudioMixerGroup>();
    return group;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = groups.find(name);
    return found == groups.end() ? std::nullopt : std::optional(found->second->decibels);
}

void AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (const auto found = groups.find(name); found != groups.end()) found->second->decibels = decibels;
}
