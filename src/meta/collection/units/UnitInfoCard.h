#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "meta/collection/units/UnitInfoData.h"
#include "ui/bars/SoulsProgressBar.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/ImageWrapper.h"

namespace battle {
class DamageTypesWidget;
}

namespace meta {

class IUnitInfoWindowService;

enum class UnitInfoOptions { None = 0, BlockInfoWindow = 1 };

/// A unit's card. A tap opens the unit's window, unless the options or a custom action say otherwise.
class UnitInfoCard final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/UnitInfoCard"};

    static void Construct(IUnitInfoWindowService& unitInfoWindowService);

    /// Keeps a custom click action.
    void Init(const UnitInfoData& data, UnitInfoOptions options = UnitInfoOptions::None);
    const UnitInfoData& Data() const { return _data; }

    /// The level of an owned unit; for another, a note that it has not been found yet.
    void SetupLevelTextContainer(const UnitInfoData& data);
    /// Takes the place of that note until the next `Init`.
    void SetNote(std::string text);
    void SetLevel(int level);
    void SetupSoulsProgress(const UnitInfoData& data, bool canShow);
    void SetUpgradeArrow(bool isOn);
    /// The souls that the card stands for as a reward. `Init` hides them again.
    void SetRewardQuantity(int count);
    void OverrideClickAction(Action action) { _customClickAction = std::move(action); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void OnClicked();

    Ref<ui::ImageWrapper> _portrait;
    Ref<ui::ImageWrapper> _frame;
    Ref<battle::DamageTypesWidget> _damageTypes;
    Ref<ui::SoulsProgressBar> _soulsBar;
    Ref<SceneObject> _levelContainer;
    Ref<data::TextWrapper> _levelText;
    Ref<data::TextWrapper> _bottomText;
    Ref<data::TextWrapper> _rewardQuantityText;
    Ref<SceneObject> _upgradeArrow;
    Ref<ui::ButtonDefault> _backgroundButton;
    UnitInfoData _data;
    UnitInfoOptions _options = UnitInfoOptions::None;
    Action _customClickAction;

    FIELDS(_portrait, _frame, _damageTypes, _soulsBar, _levelContainer, _levelText, _bottomText, _rewardQuantityText,
           _upgradeArrow, _backgroundButton)
};

} // namespace meta
