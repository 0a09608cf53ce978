#pragma once

#include "meta/collection/units/CharacteristicView.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "meta/collection/units/UnitStage.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

class IUnitInfoWindowEventReceiver {
public:
    virtual ~IUnitInfoWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void TryGoToShop() = 0;
    virtual void TryLevelUp() = 0;
    virtual void TryPromote() = 0;
    virtual void OnWindowFocusing() = 0;
};

/// One unit: its card, skill and characteristics, and the buttons that improve it.
class UnitInfoWindow final : public ui::BaseWindow {
public:
    /// Replaces the earlier receiver: each kind of unit has its own.
    void Init(IUnitInfoWindowEventReceiver& receiver);

    /// Also hides the buttons, which the `Setup...Button` calls bring back.
    void SetUnit(const UnitInfoData& unit);
    void SetupLevelUpButton(int goldCost, bool isGlowing);
    void SetupPromoteButton(const ui::SoulsProgressData& souls);
    void SetupShopButton();
    void SetupBuyButton(int goldCost);
    void PlayUpgrade();

    CharacteristicsContainer& Characteristics() const { return *_characteristics; }
    SceneObject& LevelUpButton() const { return _levelUpButton->Object(); }
    SceneObject& PromoteButton() const { return _promoteButton->Object(); }

    void OnFocusing() override { _receiver->OnWindowFocusing(); }

private:
    void ShowButton(ui::ButtonDefault& button, std::string key, std::string parameter);

    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    /// The panel closes up while this is hidden.
    Ref<SceneObject> _buttons;
    Ref<ui::ButtonDefault> _shopButton;
    Ref<ui::ButtonDefault> _levelUpButton;
    Ref<ui::ButtonDefault> _promoteButton;
    Ref<SceneObject> _levelUpGlow;
    Ref<SceneObject> _promoteGlow;
    Ref<ParticleSystem> _upgradeVfx;
    Ref<data::TextWrapper> _nameText;
    Ref<data::TextWrapper> _rarityText;
    Ref<data::TextWrapper> _skillDescrText;
    Ref<ui::ImageWrapper> _skillIcon;
    Ref<UnitInfoCard> _card;
    Ref<UnitStage> _stage;
    Ref<CharacteristicsContainer> _characteristics;
    Ref<IUnitInfoWindowEventReceiver> _receiver;

    FIELDS_WITH_BASE(BaseWindow, _closeButtons, _buttons, _shopButton, _levelUpButton, _promoteButton, _levelUpGlow,
                     _promoteGlow, _upgradeVfx, _nameText, _rarityText, _skillDescrText, _skillIcon, _card, _stage,
                     _characteristics)
};

} // namespace meta
