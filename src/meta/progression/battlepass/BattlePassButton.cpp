/*
 * The presenter redraws the whole banner through UpdateView whenever a reward is claimed, the
 * premium pass is bought or the pass points change. The numbers come from the steps presenter, and
 * the constants decide whether the banner shows at all.
 */
#include "meta/progression/battlepass/BattlePassButton.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/ResourceService.h"
#include "meta/progression/battlepass/BattlePassStepsCorePresenter.h"
#include "meta/progression/battlepass/IBattlePassWindowService.h"

namespace meta {

REGISTER_COMPONENT(BattlePassButtonView)

BattlePassButtonPresenter::BattlePassButtonPresenter(Ref<BattlePassButtonView> view,
                                                     BattlePassStepsCorePresenter& steps,
                                                     IBattlePassWindowService& window, data::ResourceService& resources,
                                                     data::CommonConstantsConfig& constants)
    : _view(std::move(view)), _battlePassStepsCorePresenter(steps), _constantsConfig(constants) {
    // The click action keeps a reference to the window service, which must outlive the button's
    // use. The constructor does not draw: the first state needs a call of UpdateView or one of the
    // events below.
    _view->Button->SetClickAction([&window] { window.Show(); });
    Listen(window.RewardClaimed, [this] { UpdateView(); });
    Listen(window.PremiumPassBought, [this] { UpdateView(); });
    // Other resources do not move the pass, so their changes cause no redraw.
    Listen(resources.ResourceChanged, [this](data::ResourceType type, int, int) {
        if (type == data::ResourceType::BattlePassPoint)
            UpdateView();
    });
}

void BattlePassButtonPresenter::UpdateView() {
    const bool isOpen =
        !_constantsConfig.MainButtonsExtraUnlocks().at(app::MainExtraButtonType::BattlePass)->IsLocked();
    _view->Object().SetActive(isOpen);
    // A locked pass hides the banner, and its steps are not read.
    if (!isOpen)
        return;

    const BattlePassStepsCorePresenter& steps = _battlePassStepsCorePresenter;
    const bool hasRewards = steps.HasRewardsToClaim();
    _view->Button->SetPimpActive(hasRewards);
    _view->ButtonBlink->SetActive(hasRewards);
    _view->Progress->SetActive(!hasRewards);
    _view->PointsFillAmount->SetFillAmount(steps.TargetFillAmount());
    _view->PointsFillText->SetText(steps.TargetPointsText());
    _view->NumberText->SetText(std::to_string(steps.CurrentStateTargetStep()));
}

} // namespace meta
