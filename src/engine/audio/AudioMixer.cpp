/*
 * Turns a group's decibels into a linear gain and looks groups up by name or volume parameter,
 * passing over null entries.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Error.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    // 0 decibels give 1, and -20 give 0.1.
    return std::pow(10.0f, Decibels / 20);
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group && group->Name == name)
            return group;
    }
    return nullptr;
}

AudioMixerGroup& AudioMixer::Exposed(std::string_view parameter) const {
    for (const auto& group : _groups) {
        if (group && group->VolumeParameter == parameter)
            return *group;
    }
    Fail("The audio mixer has no parameter '{0}'", parameter);
}

} // namespace engine
