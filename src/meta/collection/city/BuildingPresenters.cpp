/*
 * Keeps the buildings in the city scene in step with the save and with their windows. Initialize
 * picks the starting look and restores the bonus of a building already built; later the window's
 * OnBought event swaps the plot for the building. The mine adds a state of its own, the gold
 * waiting to be claimed, which decides what a tap does. CityBusters must be initialized first, or
 * HasBusterForBuilding answers false and the saved bonus is skipped.
 */
#include "meta/collection/city/BuildingPresenters.h"

#include "battle/frame/presets/StaticDataService.h"
#include "data/localization/LocalizationService.h"
#include "data/rewards/RewardClaimer.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/city/GoldMiner.h"
#include "meta/collection/city/IConstructionWindowService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/animation/JumpAnimationPreset.h"
#include "ui/fly/FlyIconService.h"

namespace meta {

BaseBuildingPresenter::BaseBuildingPresenter(BuildingType type, BaseBuilding& view,
                                             IBaseBuildingInfoWindowService* infoWindow,
                                             BuildingPresenterServices& services)
    : _type(type), _view(view), _infoWindow(infoWindow), _services(services) {
    // The lambda puts off the virtual call until a tap, so the derived presenter's OnClick is the
    // one that runs.
    view.SetClickAction([this] { OnClick(); });
}

void BaseBuildingPresenter::Initialize() {
    if (_infoWindow)
        Listen(_infoWindow->OnBought, [this] { OnBought(); });

    const int level = _services.Saves.Progress().City.TryGetBuildingLevel(_type).value_or(0);
    // Without a window the config is not asked. In release, level 0 shows the plot and level 3 the
    // building; out of release neither is shown, whatever the save says.
    const bool isOffered = _infoWindow && _services.Buildings[_type].IsInRelease;
    const bool isActive = isOffered && level > 0;
    _view->SetActive(isActive);
    _view->SetPlotActive(isOffered && level == 0);
    if (isActive && _services.Busters.HasBusterForBuilding(_type)) {
        _services.Busters.AddBuster(_type);
        _services.Busters.UpgradeBuster(_type, level);
    }
    OnInitialize(isActive);
}

void BaseBuildingPresenter::Jump() {
    const auto& jumps = _services.StaticData.JumpAnimationPreset().JumpSettings;
    Launch(jumps.at(ui::JumpType::BuildingClicked).ApplyTo(_view->Object()));
}

void BaseBuildingPresenter::OnBought() {
    _view->SetActive(true);
    _view->SetPlotActive(false);
    _services.ConstructionWindow.Hide();
    Jump();
}

void PortBuildingPresenter::OnClick() {
    _port->ShowFlyText("#coming_soon_building");
    Jump();
}

void MineBuildingPresenter::OnInitialize(bool isActive) {
    _mine->Construct([] { return data::LocalizationService::Localize("#gold_mine_flytext"); });
    _mine->SetViewBuyed(isActive, 0);
    SetMinedGold({});
    Listen(_miner.OnGoldMined, [this](int gold) { SetMinedGold(gold); });
}

void MineBuildingPresenter::OnClick() {
    if (_minedGold) {
        // Claim takes the amount by value, so clearing _minedGold right afterwards does not affect
        // it. Once cleared, the next tap opens the window instead of claiming again.
        Launch(Claim(*_minedGold));
        SetMinedGold({});
    } else {
        BaseBuildingPresenter::OnClick();
        Jump();
    }
}

void MineBuildingPresenter::SetMinedGold(std::optional<int> gold) {
    _minedGold = gold;
    _mine->SetMiningActive(gold.has_value());
}

// The gold is claimed before the delay, so a task that ends early loses only the reward window.
Task<> MineBuildingPresenter::Claim(int gold) {
    _miner.OnGoldClaimed();
    const data::RewardList rewards =
        _claimer.ClaimOnly({{gold, data::ResourceReward{data::ResourceType::Gold}}}, services::SaveReason::GoldMined);
    _flyIcons.AppearAndFlyTo(rewards, _mine->Object().Position());
    co_await Delay(RewardWindowDelay);
    _claimer.ShowOnly(rewards);
}

} // namespace meta
