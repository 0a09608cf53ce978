#pragma once

#include "battle/effects/buffs/BuffType.h"
#include "data/config/BaseConfig.h"

namespace battle {

struct BuffData {
    std::string Id;
    battle::BuffType BuffType{};
    float Value = 0;
    /// For `ExtraEffect`, the name of the effect.
    std::string StringValue;
    /// Only says how a card words the value.
    bool IsPercent = false;
};

/// The lasting boosts that battle cards give to champions.
class BuffsConfig final : public data::BaseConfig<std::string, BuffData> {
public:
    std::string ConfigName() const override { return "Buffs"; }

private:
    BuffData ParseData(const data::ConfigRow& row) const override {
        return {.Id = row[0],
                .BuffType = row.Enum<BuffType>(1),
                .Value = row.Float(2),
                .StringValue = row[3],
                .IsPercent = row.Bool(4)};
    }
};

} // namespace battle
