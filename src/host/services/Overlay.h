#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace host {

/// Puts one of the host's own screens on stage; it has a canvas above all of the game's.
engine::SceneObject& ShowOverlay(const std::string& path);

/// A button of such a screen. The game's input blockers do not apply to it.
class OverlayButton final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr bool NeedsRect = true;

    bool WasTapped() const { return _wasTapped; }
    void OnPointerClick(const engine::PointerEvent&) override { _wasTapped = true; }

private:
    bool _wasTapped = false;
};

} // namespace host
