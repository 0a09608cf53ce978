#include "ui/rewards/UnlockItems.h"

#include "battle/session/battlefield/BattlefieldService.h"

namespace ui {

REGISTER_COMPONENT(FeatureUnlockItem)
REGISTER_COMPONENT(SectorRewardItem)

void FeatureUnlockItem::Init(const std::string& featureName) {
    _nameLabel->Localize("#roadmap_unlock_feature_" + featureName);
}

void SectorRewardItem::Construct(battle::BattlefieldService& battlefieldService) {
    Hooks::Set(battlefieldService);
}

void SectorRewardItem::Init(const std::string& patternName) {
    _image->SetSprite(Hooks::Get<battle::BattlefieldService>().GetPresetData(patternName).BgImage);
    _nameLabel->Localize(battle::BattlefieldService::ToSectorNameKey(patternName));
}

} // namespace ui
