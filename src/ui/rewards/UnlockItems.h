#pragma once

#include "data/localization/TextWrapper.h"
#include "meta/collection/units/UnitType.h"
#include "ui/rewards/RewardItem.h"

namespace battle {
class BattlefieldService;
}
namespace meta {
class UnitInfoCard;
struct UnitInfoData;
} // namespace meta

namespace ui {

/// A feature that a step of a road map opens.
class FeatureUnlockItem final : public ClaimableItem {
public:
    void Init(const std::string& featureName);

private:
    Ref<data::TextWrapper> _nameLabel;

    FIELDS_WITH_BASE(ClaimableItem, _nameLabel)
};

/// A sector of the battlefield that a step of a road map opens.
class SectorRewardItem final : public ClaimableItem {
public:
    static void Construct(battle::BattlefieldService& battlefieldService);

    void Init(const std::string& patternName);

private:
    Ref<Image> _image;
    Ref<data::TextWrapper> _nameLabel;

    FIELDS_WITH_BASE(ClaimableItem, _image, _nameLabel)
};

/// A unit that a step of a road map brings, drawn as a card that the player does not own yet.
class UnitInfoRewardItem final : public ClaimableItem {
public:
    static void Construct(meta::UnitInfoDataService& unitInfoData);

    void Init(const data::RewardData& unitReward);
    void Init(meta::UnitType unitType, int id);
    void Init(meta::UnitInfoData unit);

private:
    Ref<meta::UnitInfoCard> _unitCard;
    Ref<data::TextWrapper> _nameLabel;

    FIELDS_WITH_BASE(ClaimableItem, _unitCard, _nameLabel)
};

} // namespace ui
