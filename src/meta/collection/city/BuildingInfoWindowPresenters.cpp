/*
 * Turns a building's config, saved level, unlock condition and owned scrolls into what its window
 * shows, and gates each purchase. The level is read from the save on each call, so a Describe
 * after a successful purchase shows the new state. Both kinds of attempt pass through CheckUnlock
 * before they reach the buyer.
 */
#include "meta/collection/city/BuildingInfoWindowPresenters.h"

#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "meta/collection/city/Buildings.h"
#include "meta/collection/city/CityService.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "services/progress/sections/CollectionSections.h"
#include "ui/fly/FlyTextService.h"

namespace meta {

using data::ResourceType;

int BuildingInfoModel::Level(BuildingType type) const {
    return _buyer.CitySaveData().TryGetBuildingLevel(type).value_or(0);
}

// No maximum is stored here: level 5, for example, is the last when UpgradeCost offers no level 6.
bool BuildingInfoModel::IsMaxLevel(BuildingType type) const {
    return !BuyerBase::PossibleToBuy(_buildings[type].UpgradeCost, Level(type) + 1);
}

// Prices are asked for the level after the current one, so level 0 shows the cost of level 1.
// UpgradeCost must name both gold and scrolls, because Cost fails on a missing resource. At the
// maximum level no lock is shown.
BuildingInfoWindowDTO BuildingInfoModel::Describe(BuildingType type) const {
    const BuildingData& building = _buildings[type];
    const int level = Level(type);
    const data::UnlockPtr unlock = _unlocks.GetUnlock(type, level);
    const bool isMaxLevel = IsMaxLevel(type);
    return {.HeaderText = building.HeaderText,
            .InfoText = building.InfoText,
            .IconPath = building.IconPath(),
            .BackgroundPath = building.BackgroundPath(),
            .State = level > 0 ? InfoDataState::Upgrade : InfoDataState::Buy,
            .Level = level,
            .IsMaxLevel = isMaxLevel,
            .GoldPrice = building.Cost(ResourceType::Gold, level + 1),
            .RequiredScrolls = building.Cost(ResourceType::Scroll, level + 1),
            .OwnedScrolls = _resources.GetAmount(ResourceType::Scroll),
            .Lock = !isMaxLevel && unlock->IsLocked() ? std::optional(unlock->GetShortDescription()) : std::nullopt};
}

void BuildingInfoModel::ShowBenefits(BuildingType type, BuildingInfoWindow& window) const {
    const int level = Level(type);
    const std::vector<CharacteristicData> next = _characteristics.GetCharacteristics(type, level + 1);
    // At level 0 there is no current set to compare with, so only the next one is passed.
    if (level > 0)
        window.Characteristics().Setup(_characteristics.GetCharacteristics(type, level), next);
    else
        window.Characteristics().Setup(next);
}

void BuildingInfoModel::ShowBenefits(BuildingType, TownHallInfoWindow& window) const {
    window.SetUnlockItems(_unlocks.GetUnlockedItemsByThLevel());
}

bool BuildingInfoModel::TryBuy(BuildingType type, BaseBuildingInfoWindow& window) {
    return CheckUnlock(type, window) && _buyer.TryBuy(type, true, window.Object());
}

bool BuildingInfoModel::TryUpgrade(BuildingType type, BaseBuildingInfoWindow& window) {
    return CheckUnlock(type, window) && _buyer.TryUpgrade(type, Level(type), true, window.Object());
}

// The condition is for leaving the current level. When it is locked, the reason flies from the
// action button, and the false result keeps the buyer from being called.
bool BuildingInfoModel::CheckUnlock(BuildingType type, const BaseBuildingInfoWindow& window) const {
    const data::UnlockPtr unlock = _unlocks.GetUnlock(type, Level(type));
    if (unlock->IsLocked())
        ui::FlyTextService::Create(window.GetActionButtonTransform(), unlock->GetDescription());
    return !unlock->IsLocked();
}

void GoldMineInfoWindowPresenter::OnBuy() {
    const battle::GoldMinerPreset& preset = _staticData.GoldMinerPreset();
    _city.Current().MineBuilding->SetViewBuyed(true, -preset.GainTickInterval / preset.GainTickOffset);
}

} // namespace meta
