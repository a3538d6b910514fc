#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

/// One level for all the sources that are routed to it.
struct AudioMixerGroup {
    float decibels = 0;

    /// The factor on a sample: 1 at 0 dB, a tenth at -20 dB, and nothing from -80 dB down.
    float Gain() const;
};

/// Groups whose levels are exposed as named parameters, in decibels.
class AudioMixer : public Tracked {
public:
    /// The group whose level is the parameter `name`. The first call makes it, at 0 dB.
    std::shared_ptr<AudioMixerGroup> Group(const std::string& name);

    /// Nothing when there is no such parameter.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Does nothing when there is no such parameter.
    void SetFloat(std::string_view name, float decibels);

private:
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups;
};
