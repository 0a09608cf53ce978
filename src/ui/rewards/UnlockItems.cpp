/*
 * Fills the views for things that a road map step unlocks: a feature, a battlefield sector or a
 * unit. Each Init turns an identifier or a reward into a localised name, and for sectors and units
 * also into a picture or a card. The sector and unit views fetch their service from Hooks, so
 * their static Construct must run before the Init calls that look it up.
 */
#include "ui/rewards/UnlockItems.h"

#include "battle/session/battlefield/BattlefieldService.h"
#include "data/rewards/RewardUtils.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "meta/collection/units/UnitInfoDataService.h"

namespace ui {

REGISTER_COMPONENT(FeatureUnlockItem)
REGISTER_COMPONENT(SectorRewardItem)
REGISTER_COMPONENT(UnitInfoRewardItem)

void FeatureUnlockItem::Init(const std::string& featureName) {
    // The name becomes part of a localisation key: "Shop" gives "#roadmap_unlock_feature_Shop", so
    // a new feature needs a text under such a key.
    _nameLabel->Localize("#roadmap_unlock_feature_" + featureName);
}

void SectorRewardItem::Construct(battle::BattlefieldService& battlefieldService) {
    Hooks::Set(battlefieldService);
}

void SectorRewardItem::Init(const std::string& patternName) {
    _image->SetSprite(Hooks::Get<battle::BattlefieldService>().GetPresetData(patternName).BgImage);
    _nameLabel->Localize(battle::BattlefieldService::ToSectorNameKey(patternName));
}

void UnitInfoRewardItem::Construct(meta::UnitInfoDataService& unitInfoData) {
    Hooks::Set(unitInfoData);
}

void UnitInfoRewardItem::Init(const data::RewardData& unitReward) {
    Init(Hooks::Get<meta::UnitInfoDataService>().ToUnitInfoData(unitReward));
    // The note shows the soul icon followed by the reward's quantity, and is set once the shared
    // overload has filled the card.
    _unitCard->SetNote(data::RewardUtils::GetSoulIconTmpText() + std::to_string(unitReward.Quantity));
}

void UnitInfoRewardItem::Init(meta::UnitType unitType, int id) {
    Init(Hooks::Get<meta::UnitInfoDataService>().ToUnitInfoData(unitType, id));
    // The card is drawn as not owned whether it is or not, so it must not claim to be missing.
    _unitCard->SetNote("#roadmap_summon_note");
}

// The other two overloads end up here. The unit is taken by value, so the changed state stays in
// this copy.
void UnitInfoRewardItem::Init(meta::UnitInfoData unit) {
    unit.OverrideState(meta::SquadCardState::NotOwned);
    _unitCard->Init(unit, meta::UnitInfoOptions::None);
    _nameLabel->Localize(unit.Name);
}

} // namespace ui
