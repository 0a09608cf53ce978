#pragma once

#include "app/menu/MainButtonTypes.h"
#include "data/resources/ResourceType.h"
#include "framework/Prelude.h"

namespace app {

/// What stands behind one button of the main window. Only `Open` is required.
struct MainButtonFeature {
    Action Open{};
    /// With this, a click on the locked button only says what unlocks it, that far to the right of the button.
    std::optional<float> LockedTextShift{};
    /// A rule of its own for showing the button.
    std::function<bool()> IsShown{};
    /// Whether that rule also needs the button's unlock.
    bool IsHiddenWhileLocked = false;
    /// Whether a locked entry of the show table still hides the button, whatever that rule says.
    bool IsHiddenByLockedShowEntry = false;
    std::function<std::string()> Caption{};
    std::function<bool()> HasBadge{};
    /// Lights the "new" marker, unless the badge is lit.
    std::function<bool()> HasNews{};
    /// Besides the window's being shown, the badge is refreshed by this event and by a change of this resource.
    Event<>* BadgeEvent = nullptr;
    std::optional<data::ResourceType> BadgeResource{};
};

/// The one place where the main window's buttons meet the features behind them. Each button has a function in the
/// source file, whose parameters are the services that it needs.
struct MainButtonFeatures {
    INJECT(MainButtonFeatures());

    OrderedMap<MainBottomButtonType, MainButtonFeature> ByButton;
};

} // namespace app
