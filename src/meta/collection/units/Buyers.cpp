/*
 * Reads the cost of a level from a price table and has the resource service take it. For units,
 * each subclass only supplies the table for an id, while UnitBuyer does the rest. Its check and
 * its payment both use GetUpgradeCost, so they agree on the price.
 */
#include "meta/collection/units/Buyers.h"

#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/resources/ResourceUtils.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/fly/FlyTextService.h"

#include <algorithm>

namespace meta {

using data::ResourceType;

bool BuyerBase::CanBuyOrUpgrade(ResourceType resourceType, int amount) const {
    return _resources.CanSpend(resourceType, amount);
}

// Tables that end at levels 10 and 8 allow level 8 but not 9. An empty list allows any level.
bool BuyerBase::PossibleToBuy(const std::vector<data::ResourceData>& prices, int level) {
    return std::ranges::all_of(prices, [level](const auto& price) { return price.Amount.GetLastKey() >= level; });
}

bool BuyerBase::TrySpendResourcesWithWindow(const std::vector<data::ResourceData>& prices, int level,
                                            services::SaveReason reason, const Action& onDone,
                                            const data::ResourceService::NotEnoughCallback& onNotEnough) {
    // Past the end of a table neither callback is called, so the caller has only the result to go
    // by.
    if (!PossibleToBuy(prices, level))
        return false;
    // Gathered into one list so that a single call can weigh all the prices together.
    std::vector<data::ResourceAmount> amounts;
    for (const data::ResourceData& price : prices)
        amounts.push_back({price.ResourceType, math::TruncateToInt(price.Amount.GetByLevel(level))});
    return _resources.TrySpend(amounts, reason, onDone, onNotEnough);
}

void BuyerBase::ShowNotEnoughResource(bool canShowWindow, SceneObject& anchor, ResourceType resourceType, int amount) {
    if (canShowWindow)
        _insufficientResources.ShowLackOfResources(resourceType, amount);
    else
        ui::FlyTextService::Create(anchor, data::ResourceUtils::GetNotEnoughText(resourceType, amount));
}

// The price is that of the next level: level 0 reads the entry for 1, which is the first purchase,
// and level 4 reads 5. The 64-bit sum keeps the highest int from wrapping round.
int UnitBuyer::GetUpgradeCost(int id, int level) const {
    return math::TruncateToInt(CostTable(id).GetByLevel(math::SaturateToInt(int64_t{level} + 1)));
}

bool UnitBuyer::CanBuyOrUpgrade(int id, int level) const {
    // The base must be named, because this method hides the one it inherits.
    return BuyerBase::CanBuyOrUpgrade(ResourceType::Gold, GetUpgradeCost(id, level));
}

bool UnitBuyer::TryBuyOrUpgrade(int id, int level, const Action& onDone, bool canShowWindow,
                                SceneObject& flyTextAnchor) {
    return _resources.TrySpend(
        ResourceType::Gold, GetUpgradeCost(id, level), services::SaveReason::UpgradeUnit, onDone,
        [&](ResourceType type, int lack) { ShowNotEnoughResource(canShowWindow, flyTextAnchor, type, lack); });
}

const data::PartLinearData& ChampionBuyer::CostTable(int id) const {
    return _champions[id].UpgradeCost;
}

const data::PartLinearData& BattleSkillBuyer::CostTable(int id) const {
    return _skills[id].UpgradeCost;
}

const data::PartLinearData& TurretBuyer::CostTable(int id) const {
    return _turrets[id].UpgradeCost;
}

} // namespace meta
