#pragma once

#include "battle/units/traps/TrapType.h"
#include "data/config/BaseConfig.h"
#include "data/config/ScaleData.h"

namespace battle {

struct TrapData {
    int Id = 0;
    std::string Name;
    TrapType Type = TrapType::Unknown;
    data::StatScalePartLinearData Health;
    float HitRadius = 0;
    /// The view's name below "Traps/".
    std::string Visual;
    std::vector<std::string> Attacks;
    data::StatScalePartLinearData Cooldown;
};

/// The traps that effects place on the battlefield.
class TrapsConfig final : public data::BaseConfig<int, TrapData> {
public:
    std::string ConfigName() const override { return "Traps"; }

private:
    TrapData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
