#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Shows a health bar over each unit that is hurt but alive.
class UpdateHealthViewSystem final : public IExecuteSystem {
public:
    INJECT(UpdateHealthViewSystem(GameContext& game));

    void Execute() override;

private:
    Group _units;
};

} // namespace battle
