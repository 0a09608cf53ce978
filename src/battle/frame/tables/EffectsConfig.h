/*
 * Holds the effects table in level-free form, from which ToSetup makes the EffectSetup for one
 * unit level.
 */
#pragma once

#include "battle/frame/tables/EffectSetup.h"
#include "data/config/BaseConfig.h"

namespace battle {

/// An effect at no particular level.
struct EffectSetupData {
    // The type needs its battle:: prefix because the member of the same name hides it inside the
    // struct.
    battle::EffectTypeId EffectTypeId = battle::EffectTypeId::Unknown;
    std::vector<battle::EffectGroup> EffectGroup;
    // Part-linear data rather than an integer, despite the name; empty when the effect has no
    // value.
    std::optional<data::StatScalePartLinearData> IntValue;
    std::string StringValue;
    std::vector<NotApplyToType> NotApplyTo;
    std::optional<std::string> EffectFx;
    std::optional<SummonSetup> SummonData;
    std::optional<TurretSetup> TurretData;

    EffectSetup ToSetup(int level) const;
};

struct EffectData {
    std::string Id;
    EffectSetupData SetupData;
};

/// The one-off consequences of a hit, by name.
class EffectsConfig final : public data::BaseConfig<std::string, EffectData> {
public:
    std::string ConfigName() const override { return "Effects"; }

private:
    EffectData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
