#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// Sounds that share a volume control.
struct AudioMixerGroup {
    std::string Name;
    /// The name under which the mixer exposes this group's volume.
    std::string VolumeParameter;
    float Decibels = 0;

    float Gain() const;

    FIELDS(Name, VolumeParameter, Decibels)
};

/// The groups that sounds play through; an asset.
class AudioMixer {
public:
    /// Null when there is none of that name.
    std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view name) const;

    float GetFloat(std::string_view parameter) const { return Exposed(parameter).Decibels; }
    void SetFloat(std::string_view parameter, float decibels) { Exposed(parameter).Decibels = decibels; }

private:
    AudioMixerGroup& Exposed(std::string_view parameter) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;

    FIELDS(_groups)
};

} // namespace engine
