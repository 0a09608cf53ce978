/*
 * Declares the statuses' table, keyed by text, whose rows keep each status as scaling data until
 * `ToSetup` turns it into a setup for one given level.
 */
#pragma once

#include "battle/frame/tables/EffectSetup.h"
#include "data/config/BaseConfig.h"

namespace battle {

/// A status at no particular level.
struct StatusSetupData {
    battle::StatusTypeId StatusTypeId = battle::StatusTypeId::Unknown;
    // Duration and period may be absent, which is distinct from a present value of zero;
    // `ValueData` has no such state.
    std::optional<data::StatScalePartLinearData> DurationData;
    data::StatScalePartLinearData ValueData;
    std::string StringValueData;
    std::optional<data::StatScalePartLinearData> Period;
    std::optional<engine::Color> Color;
    std::optional<std::string> Fx;

    StatusSetup ToSetup(int level) const;
};

struct StatusData {
    std::string Id;
    StatusSetupData SetupData;
};

/// The lasting consequences of a hit, by name.
class StatusesConfig final : public data::BaseConfig<std::string, StatusData> {
public:
    std::string ConfigName() const override { return "Statuses"; }

private:
    StatusData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
