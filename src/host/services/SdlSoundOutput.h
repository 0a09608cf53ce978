#pragma once

#include "engine/platform/SoundOutput.h"

#include <memory>

namespace host {

/// The default sound device through SDL2_mixer; null, with a warning in the log, when there is none.
std::shared_ptr<engine::ISoundOutput> OpenSoundOutput();

} // namespace host
