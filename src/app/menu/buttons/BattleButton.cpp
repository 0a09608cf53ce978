/*
 * Draws the battle button and turns a click into a payment of energy. Init gives the view a
 * handler that leads back to OnClicked, which either explains that the level is locked or tries to
 * spend the price. A successful payment is only announced, through BattlePriceSpent; entering the
 * battle is left to the listener.
 */
#include "app/menu/buttons/BattleButton.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/presets/SpritePreset.h"
#include "data/resources/ResourceService.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/fly/FlyTextService.h"

namespace app {

REGISTER_COMPONENT(BattleButtonView)

void BattleButtonView::Init(int fightEnergyPrice, Action buttonClicked) {
    _button->Text().SetParameter(fightEnergyPrice).Localize("#battle_button");
    _button->SetClickAction(std::move(buttonClicked));
}

void BattleButtonView::SetIsAvailableVisual(bool isAvailable) {
    _blinkVfx->SetActive(isAvailable);
    _swordAnimator->PlayAnimation(isAvailable ? "Active" : "Locked");
    _button->SetSprite(
        data::SpritePreset::Instance().TryGetCommonSprite(isAvailable ? "button_gold" : "button_gray", 0));
}

void BattleButtonPresenter::Init() {
    _view->Init(_constants.BattleEnergyPrice(), [this] { OnClicked(); });
}

void BattleButtonPresenter::SetIsAvailableVisual(bool isAvailable) {
    // A repeated true returns early, while false is drawn each time.
    if (_isAvailable && isAvailable)
        return;
    _isAvailable = isAvailable;
    _view->SetIsAvailableVisual(isAvailable);
}

void BattleButtonPresenter::SetViewActive(bool isCastle) {
    _view->Object().SetActive(isCastle);
    SetIsAvailableVisual(_isAvailable);
}

void BattleButtonPresenter::OnClicked() {
    // The locked button still takes clicks, so that the player learns the reason.
    if (!_isAvailable) {
        ui::FlyTextService::Create(
            {.Parent = _view->Object(), .Text = "#battle_level_is_locked", .Shift = Vector3(0, 50, 0)});
        return;
    }
    // Both callbacks capture this presenter, so it must still exist when they run.
    _resources.TrySpend(
        data::ResourceType::BattleEnergy, _constants.BattleEnergyPrice(), services::SaveReason::BattleStarted,
        [this] { BattlePriceSpent.Invoke(); },
        [this](data::ResourceType resource, int lack) { _insufficientResource.ShowLackOfResources(resource, lack); });
}

} // namespace app
