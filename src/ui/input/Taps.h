#pragma once

#include "engine/input/Input.h"
#include "framework/Prelude.h"

namespace ui {

/// Where each finger that came down in this frame is; without any, the mouse if its primary button did.
inline std::vector<Vector2> TapsOfThisFrame() {
    std::vector<Vector2> taps;
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began)
            taps.push_back(touch.Position);
    }
    if (taps.empty() && Input::WasMousePressed())
        taps.push_back(Input::MousePosition());
    return taps;
}

} // namespace ui
