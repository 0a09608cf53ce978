#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "data/rewards/RewardData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/rewards/RewardState.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {
class IUnitInfoWindowService;
class UnitInfoDataService;
} // namespace meta

namespace ui {

/// The base of views of something to claim: it glows while it is ready.
class ClaimableItem : public Component {
public:
    static constexpr bool NeedsRect = true;

    RewardState State() const { return _state; }
    void SetState(RewardState state);

private:
    OptionalRef<SceneObject> _readyGlow;
    RewardState _state = RewardState::ReadyToClaim;

    FIELDS(_readyGlow)
};

/// One reward: its icon or its unit's portrait, and its quantity.
class RewardItem : public ClaimableItem {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/RewardItem"};

    static void Construct(meta::UnitInfoDataService& unitInfoData, meta::IUnitInfoWindowService& unitInfoWindow);

    /// Without `onClicked`, a tap on a unit's reward opens that unit's window.
    void Init(const data::RewardData& reward, int sizeId = 0, std::function<void(RewardItem&)> onClicked = {});
    const data::RewardData& RewardData() const { return _rewardData; }
    static std::string ToQuantityText(int quantity);

private:
    void Setup(int sizeId);
    void ShowPortrait(bool isShown);
    void OnClicked();

    Ref<ImageWrapper> _icon;
    /// Its parent is the portrait's frame.
    Ref<ImageWrapper> _unitIcon;
    /// Darkens the tile under a rune stone, whose colour tells its rarity.
    OptionalRef<SceneObject> _stoneSocket;
    Ref<Label> _quantityLabel;
    Ref<ButtonListener> _button;
    std::function<void(RewardItem&)> _onClickedCustom;
    /// Remembered before the first tint.
    std::optional<Color> _defaultIconColor;
    data::RewardData _rewardData;

    FIELDS_WITH_BASE(ClaimableItem, _icon, _unitIcon, _stoneSocket, _quantityLabel, _button)
};

/// A reward that pops up.
class ClaimRewardItem final : public RewardItem {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/ClaimRewardItem"};

    void Animate() { _animator->Play("Open"); }

private:
    Ref<Animator> _animator;

    FIELDS_WITH_BASE(RewardItem, _animator)
};

/// Shows one reward in each item, as far as both go, and hides the other items.
void SetupRewardItems(const std::vector<Ref<RewardItem>>& items, const data::RewardList& rewards, int sizeId = 0);

} // namespace ui
