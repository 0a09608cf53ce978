/*
 * Installs a new font rasterizer and an offscreen SDL display in the engine's platform, replacing
 * neither with a window.
 */
#include "host/graphics/Graphics.h"

#include "engine/platform/Platform.h"
#include "host/graphics/Rasterizer.h"
#include "host/graphics/SdlDisplay.h"

namespace host {

void InstallHeadlessGraphics() {
    engine::Platform::Install<engine::IRasterizer>(MakeRasterizer());
    engine::Platform::Install<engine::IDisplay>(std::make_shared<SdlDisplay>(SdlDisplay::Kind::Offscreen));
}

} // namespace host
