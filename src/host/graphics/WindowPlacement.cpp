/*
 * Works out window rectangles by arithmetic alone, the first placement passing through the same
 * fitting as any other.
 */
#include "host/graphics/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace host {

SDL_Rect FitInside(SDL_Rect window, const SDL_Rect& usable) {
    // The lower limit of one keeps an empty window from dividing by zero.
    const float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(std::max(window.w, 1)),
                                  static_cast<float>(usable.h) / static_cast<float>(std::max(window.h, 1))});
    if (scale < 1) {
        // Rounding down keeps the size within the usable part, so that the clamps below get bounds
        // in the right order.
        window.w = std::max(1, static_cast<int>(std::floor(static_cast<float>(window.w) * scale)));
        window.h = std::max(1, static_cast<int>(std::floor(static_cast<float>(window.h) * scale)));
    }
    window.x = std::clamp(window.x, usable.x, usable.x + usable.w - window.w);
    window.y = std::clamp(window.y, usable.y, usable.y + usable.h - window.h);
    return window;
}

// The margin leaves room for the window's frame, which lies outside the size that it is given.
SDL_Rect PlaceFirstWindow(const SDL_Rect& usable, float shape) {
    // In 1920 by 1080 with shape 0.5, height is the smaller of 972 and 3456, and width 486, placed
    // at 717, 54.
    const int height = std::min(usable.h * 9 / 10, static_cast<int>(static_cast<float>(usable.w * 9) / 10.0f / shape));
    const int width = static_cast<int>(std::lround(static_cast<float>(height) * shape));
    return FitInside({usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height}, usable);
}

} // namespace host
