#pragma once

#include <SDL.h>

namespace host {

/// Brings a window inside the usable part of the display: a window too large for it is scaled down, keeping its
/// shape, and one that sticks out is moved in.
SDL_Rect FitInside(SDL_Rect window, const SDL_Rect& usable);

/// Where the game's first window goes: the largest in the given shape (width over height) within nine tenths of the
/// usable width and height, centred on the usable part.
SDL_Rect PlaceFirstWindow(const SDL_Rect& usable, float shape);

} // namespace host
