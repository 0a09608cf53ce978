/*
 * Runs the bars and the settings button at the top of the screen. The presenter's constructor
 * creates the widget under the interface root, and its `Init` passes the presenter in as the
 * receiver. A click then goes from the button through the receiver to the settings service.
 */
#include "ui/widgets/TopBarsWidget.h"

#include "app/settings/ISettingsWindowService.h"
#include "battle/frame/hud/BarViews.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/render/ParticleSystem.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/UiRoot.h"

namespace ui {
namespace {

// Replaces the pattern with the maximum that `TopBarsWidget::Init` set, so a filled bar shows its
// current value alone. The maximum goes in before the value, which is read back from it.
void Fill(UiProgressBar& bar, int max) {
    bar.SetPattern("%cur%");
    bar.SetMax(static_cast<float>(max));
    bar.SetValue(bar.Max());
}

} // namespace

REGISTER_COMPONENT(TopBarsWidget)

void TopBarsWidget::Init(ITopBarWidgetEventReceiver& receiver) {
    for (const Ref<UiProgressBar>& bar : {_hpBar, _manaBar})
        bar->SetPattern("%cur% / %max%");
    // The button's action keeps a reference, so the receiver must live as long as clicks can come.
    _settingsButton->SetClickAction([&receiver] { receiver.OnSettingsClick(); });
}

void TopBarsWidget::InitMaxHp(int maxHp) {
    Fill(*_hpBar, maxHp);
}

void TopBarsWidget::InitMaxMana(int maxMana) {
    Fill(*_manaBar, maxMana);
}

void TopBarsWidget::PlayCastleUpgradeVfx() {
    for (const Ref<ParticleSystem>& effect : _upgradeCastleVfxs) {
        effect->Object().SetActive(true);
        effect->Play();
    }
}

void TopBarsWidget::SetBattleBarsActive(bool isActive) {
    for (const Ref<SceneObject>& bars : _battleBarsContainer)
        bars->SetActive(isActive);
}

void TopBarsWidget::SetMenuBarsActive(bool isActive) {
    for (const Ref<SceneObject>& bars : _menuBarsContainer)
        bars->SetActive(isActive);
}

TopBarsWidgetPresenter::TopBarsWidgetPresenter(data::IPrefabFactory& prefabFactory,
                                               app::ISettingsWindowService& settingsWindowService, UiRoot& uiRoot)
    : _settingsWindowService(settingsWindowService),
      _widget(prefabFactory.Create<TopBarsWidget>(&uiRoot.Object(), "Widgets/")) {}

void TopBarsWidgetPresenter::Init() {
    _widget->Init(*this);
    // The castle's bar stays hidden until someone calls `SetHpBarActive(true)`.
    _widget->SetHpBarActive(false);
}

void TopBarsWidgetPresenter::OnSettingsClick() {
    _settingsWindowService.Show();
}

} // namespace ui
