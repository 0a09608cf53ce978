#pragma once

#include "data/localization/TextWrapper.h"
#include "ui/rewards/RewardItem.h"

namespace battle {
class BattlefieldService;
}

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

} // namespace ui
