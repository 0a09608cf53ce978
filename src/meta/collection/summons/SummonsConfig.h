#pragma once

#include "data/config/BaseConfig.h"
#include "data/config/BaseConfigValidator.h"
#include "data/prices/PriceData.h"
#include "data/unlocks/IUnlock.h"
#include "meta/collection/units/UnitType.h"

namespace meta {

/// Whether a pool also yields every unit of its kind that the player owns.
enum class SummonOptionType { PoolOrInCollection = 0, PoolOnly = 1 };
DESCRIBE_ENUM(SummonOptionType, PoolOrInCollection, PoolOnly)

/// One pool of units.
struct SummonUnitsData {
    UnitType Type = UnitType::Champion;
    std::vector<int> Ids;
};

struct SummonData {
    std::string Uid;
    data::PriceData Price;
    /// The souls of one card before its multiplier.
    int BaseCount = 0;
    /// How many of each multiplier a full bag holds.
    OrderedMap<int, int> MultiplierWeights;
    /// How many draws from a bag must have been made before a multiplier can come out.
    OrderedMap<int, int> MultiplierDrawLimits;
    std::string Bg;
    /// The summon of which this is an extra option, or empty.
    std::string ParentUid;
    /// If positive, the multiplier of each purchase's last card.
    int GuaranteedMultiplier = 0;
    /// The cards that a purchase takes from each pool, the guaranteed one included.
    int SummonCount = 0;
    /// A summon with a parent and no pools of its own draws from its parent's.
    std::vector<SummonUnitsData> UnitsData;
    SummonOptionType OptionType = SummonOptionType::PoolOrInCollection;
    /// If positive, how often it can be bought.
    int BuyTimes = 0;
    data::UnlockPtr Unlock;
};

/// The card draws on sale in the bank.
class SummonsConfig final : public data::BaseConfig<std::string, SummonData, &SummonData::Uid> {
    SummonData ParseData(const data::ConfigRow& row) const override;
    void Complete(OrderedMap<std::string, SummonData>& summons) const override;
};

/// A draw holds back the end of the bag, so the limited multipliers must be its last and rarest.
class SummonsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(SummonsConfigValidator(SummonsConfig& summons)) : _summons(summons) {}

    void Validate() override;

private:
    SummonsConfig& _summons;
};

} // namespace meta
