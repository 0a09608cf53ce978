#include "host/FailureWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace host {
namespace {

bool IsUnseen(std::string_view driver) {
    return driver.empty() || driver == "offscreen" || driver == "dummy";
}

} // namespace

void ShowFailureWindow(const std::string& message) {
    // Asked for by name, these drivers mean that nobody watches; starting one just to find that out is no use.
    if (const char* wanted = std::getenv("SDL_VIDEODRIVER"); wanted && IsUnseen(wanted))
        return;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // With no desktop, SDL falls back to a driver that shows nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!IsUnseen(driver ? driver : ""))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Castle Defence", message.c_str(), nullptr);
}

} // namespace host
