#pragma once

#include "framework/Prelude.h"

namespace ui {

/// The canvas of the main scene under which windows, widgets and interface effects live.
class UiRoot final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Above the windows: interface effects.
    Ref<SceneObject> OverlayContainer;
    /// Below the windows, with its origin in the lower left corner: damage numbers.
    Ref<SceneObject> ZeroContainer;

    FIELDS(OverlayContainer, ZeroContainer)
};

} // namespace ui
