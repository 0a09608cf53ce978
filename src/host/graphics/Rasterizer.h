#pragma once

#include "engine/platform/Display.h"

namespace host {

/// SVG through SDL_image, and the system's League Spartan and Lato through FreeType and HarfBuzz.
std::shared_ptr<engine::IRasterizer> MakeRasterizer();

} // namespace host
