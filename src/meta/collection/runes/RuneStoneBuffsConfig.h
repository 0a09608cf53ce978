#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/frame/stats/Stats.h"
#include "data/config/BaseConfig.h"
#include "data/config/BaseConfigValidator.h"
#include "data/unlocks/IUnlock.h"

namespace meta {

struct RuneStoneBuffsData {
    int Id = 0;
    std::vector<battle::Stats> Stats;
    /// The champions that it applies to.
    battle::EffectGroup EffectGroup = battle::EffectGroup::All;
    /// Its value by the stone's rarity.
    data::PartLinearData PartLinear;
    /// The chance of each form for a stone generated with this buff.
    std::vector<float> FormWeights;
    std::string LocKey;
    /// While it is locked, no stone is generated with this buff.
    data::UnlockPtr Unlock;
};

/// The buffs that rune stones carry.
class RuneStoneBuffsConfig final : public data::BaseConfig<int, RuneStoneBuffsData> {
    RuneStoneBuffsData ParseData(const data::ConfigRow& row) const override;
};

/// Checks that a rune stone can always be generated.
class RuneStoneBuffsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(RuneStoneBuffsConfigValidator(RuneStoneBuffsConfig& buffs)) : _buffs(buffs) {}

    void Validate() override;

private:
    std::string CheckUnlocks() const;
    std::string CheckFormWeights() const;

    RuneStoneBuffsConfig& _buffs;
};

} // namespace meta
