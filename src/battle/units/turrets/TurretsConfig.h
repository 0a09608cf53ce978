#pragma once

#include "data/config/BaseConfig.h"
#include "data/config/ScaleData.h"

namespace battle {

struct TurretData {
    int Id = 0;
    std::string Name;
    std::string Icon;
    std::string SkillIcon;
    bool CanBuy = false;
    /// The view's name below "Turrets/".
    std::string Model;
    data::PartLinearData UpgradeCost;
    std::string Attack;
    /// Only for turrets that an effect builds.
    data::StatScaleValue Lifetime;
};

/// The turrets that stand in tower slots or are built by effects.
class TurretsConfig final : public data::BaseConfig<int, TurretData> {
public:
    std::string ConfigName() const override { return "Turrets"; }

private:
    TurretData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
