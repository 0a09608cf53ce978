#pragma once

#include "data/config/BaseConfig.h"
#include "data/unlocks/IUnlock.h"

namespace ui {

enum class CustomPushTrigger { BattleWon = 0, BattleLost = 1 };
DESCRIBE_ENUM(CustomPushTrigger, BattleWon, BattleLost)

struct PushWindowPriorityData {
    std::string PushName;
    /// The host window in whose common queue it waits.
    std::string ShowOnWindow;
    /// Higher shows first.
    int Priority = 0;
    data::UnlockPtr Unlock;
    std::optional<CustomPushTrigger> ExtraTrigger;
    /// Its own pause after it was shown.
    std::optional<TimeSpan> CustomCooldown;
};

/// The order of the pop-ups and their pauses.
class PushWindowPrioritiesConfig final
    : public data::BaseConfig<std::string, PushWindowPriorityData, &PushWindowPriorityData::PushName> {
private:
    PushWindowPriorityData ParseData(const data::ConfigRow& row) const override;
};

} // namespace ui
