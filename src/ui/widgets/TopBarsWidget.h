/*
 * Declares the top bars' view, the service through which other code reaches it, and the presenter
 * that joins the two. The view reports clicks through `ITopBarWidgetEventReceiver`, so it needs no
 * knowledge of the settings. Values flow the other way, from callers of `Widget()` straight into
 * the bars.
 */
#pragma once

#include "ui/bars/ProgressBar.h"

namespace engine {
class ParticleSystem;
}
namespace data {
class IPrefabFactory;
}
namespace battle {
class BattleInfo;
class EntityBehaviour;
} // namespace battle
namespace app {
class ISettingsWindowService;
}

namespace ui {

class ButtonDefault;
class ResourceBarsContainer;
class UiRoot;

class ITopBarWidgetEventReceiver {
public:
    virtual ~ITopBarWidgetEventReceiver() = default;
    virtual void OnSettingsClick() = 0;
};

/// What stays on screen between windows: the resources and the settings button in the menu; the castle's, the boss's,
/// the waves' and the battle points' bars in a battle.
class TopBarsWidget final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(ITopBarWidgetEventReceiver& receiver);
    /// Both also fill the bar.
    void InitMaxHp(int maxHp);
    void InitMaxMana(int maxMana);
    // This changes the value alone. `InitMaxHp` has to come first, as it would overwrite the value
    // with the maximum.
    void SetHp(float value) { _hpBar->SetValue(value); }
    void SetMana(float value) { _manaBar->SetValue(value); }
    float CurrentHp() const { return _hpBar->Current(); }
    float CurrentMana() const { return _manaBar->Current(); }

    void PlayCastleUpgradeVfx();
    // This switches the health bar alone, apart from the two groups below.
    void SetHpBarActive(bool isActive) { _hpBar->Object().SetActive(isActive); }
    void SetBattleBarsActive(bool isActive);
    void SetMenuBarsActive(bool isActive);

    // These are public so that whoever holds the widget can work with the bars directly; the
    // widget's own methods don't touch them.
    Ref<battle::EntityBehaviour> HpBossBar;
    Ref<battle::EntityBehaviour> WaveBar;
    Ref<battle::EntityBehaviour> BattlePointsBar;
    Ref<battle::BattleInfo> BattleInfo;
    Ref<ui::ResourceBarsContainer> ResourceBarsContainer;

private:
    // Each group is switched as a whole, and neither setter touches the other group, so going from
    // menu to battle takes two calls.
    std::vector<Ref<SceneObject>> _battleBarsContainer;
    std::vector<Ref<SceneObject>> _menuBarsContainer;
    Ref<UiProgressBar> _hpBar;
    Ref<UiProgressBar> _manaBar;
    Ref<ButtonDefault> _settingsButton;
    std::vector<Ref<ParticleSystem>> _upgradeCastleVfxs;

    FIELDS(HpBossBar, WaveBar, BattlePointsBar, BattleInfo, ResourceBarsContainer, _battleBarsContainer,
           _menuBarsContainer, _hpBar, _manaBar, _settingsButton, _upgradeCastleVfxs)
};

// `Init` connects the widget to its receiver and sets its first state, so call it before the
// settings button is needed.
class ITopBarsWidgetService {
public:
    virtual ~ITopBarsWidgetService() = default;
    virtual TopBarsWidget& Widget() const = 0;
    virtual void Init() = 0;
};

/// Creates the top bars and opens the settings from them.
class TopBarsWidgetPresenter final : public ITopBarsWidgetService, public ITopBarWidgetEventReceiver {
public:
    INJECT(TopBarsWidgetPresenter(data::IPrefabFactory& prefabFactory,
                                  app::ISettingsWindowService& settingsWindowService, UiRoot& uiRoot));

    // The constructor creates the widget, so this can be called even before `Init`.
    TopBarsWidget& Widget() const override { return *_widget; }
    void Init() override;
    void OnSettingsClick() override;

private:
    app::ISettingsWindowService& _settingsWindowService;
    Ref<TopBarsWidget> _widget;
};

} // namespace ui
