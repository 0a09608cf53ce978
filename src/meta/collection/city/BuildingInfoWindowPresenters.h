/*
 * Connects a building's window with the model that fills it and with the effects that follow a
 * purchase. A click arrives through the receiver interface, the model tries the purchase, and only
 * on success is the window refilled, the effect shown and the OnBuy or OnUpgrade hook run. The
 * building and the window type are template parameters, and the window type selects the
 * ShowBenefits overload at compile time. The model keeps no levels of its own, so each refill asks
 * for them again.
 */
#pragma once

#include "meta/collection/city/BuildingInfoWindow.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/city/CityBuyer.h"
#include "meta/collection/city/IBuildingInfoWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace battle {
class IStaticDataService;
}

namespace meta {

class CharacteristicsService;
class CityService;

/// The steps that the windows of all buildings share.
class BuildingInfoModel {
public:
    INJECT(BuildingInfoModel(CityBuyer& buyer, BuildingsConfig& buildings, data::ResourceService& resources,
                             BuildingsUnlockService& unlocks, CharacteristicsService& characteristics))
        : _buyer(buyer),
          _buildings(buildings),
          _resources(resources),
          _unlocks(unlocks),
          _characteristics(characteristics) {}

    /// 0 until it is built.
    int Level(BuildingType type) const;
    bool IsMaxLevel(BuildingType type) const;
    BuildingInfoWindowDTO Describe(BuildingType type) const;

    /// What the next level brings, as each kind of window shows it.
    void ShowBenefits(BuildingType type, BuildingInfoWindow& window) const;
    void ShowBenefits(BuildingType type, TownHallInfoWindow& window) const;

    /// Both tell the player why, when the town hall is too low or the price too high.
    bool TryBuy(BuildingType type, BaseBuildingInfoWindow& window);
    bool TryUpgrade(BuildingType type, BaseBuildingInfoWindow& window);

private:
    bool CheckUnlock(BuildingType type, const BaseBuildingInfoWindow& window) const;

    // These are plain references, so the services must outlive the model.
    CityBuyer& _buyer;
    BuildingsConfig& _buildings;
    data::ResourceService& _resources;
    BuildingsUnlockService& _unlocks;
    CharacteristicsService& _characteristics;
};

/// Runs the window of one building. It stays open after an upgrade and closes after the purchase.
template <BuildingType Type, class TWindow = BuildingInfoWindow>
class BaseBuildingInfoWindowPresenter : public ui::BasePresenter<TWindow>,
                                        public IBuildingInfoWindowService<Type>,
                                        public IBaseBuildingInfoWindowEventReceiver {
public:
    using ui::BasePresenter<TWindow>::Window;

    INJECT(BaseBuildingInfoWindowPresenter(BuildingInfoModel& model)) : _model(model) {}

    // The data is read anew on each opening, so a level or scroll count that changed meanwhile
    // shows up.
    void Show() override {
        this->Launch(Window().Show());
        UpdateWindowData();
    }

    void OnCloseClicked() override { this->Launch(Window().Hide()); }

    /// The player may be back from the bank with more scrolls.
    void OnWindowFocusing() override { UpdateWindowData(); }

    // The refill and the hook must follow the purchase, because both read the level it leaves
    // behind: going from 2 to 3 shows level 3 and calls OnUpgrade(3).
    void TryUpgrade() override {
        if (!_model.TryUpgrade(Type, Window()))
            return;
        UpdateWindowData();
        Window().VisualizeUpgrade();
        OnUpgrade(_model.Level(Type));
    }

    // OnBuy runs before OnBought, so a bonus is already registered when the city's presenter
    // reacts by showing the building.
    void TryBuy() override {
        if (!_model.TryBuy(Type, Window()))
            return;
        UpdateWindowData();
        Window().VisualizeBuy();
        OnBuy();
        this->OnBought.Invoke();
        this->Launch(Window().Hide());
    }

protected:
    virtual void OnBuy() {}
    virtual void OnUpgrade(int /*buildingLevel*/) {}

private:
    // Nothing is bound on loading: UpdateWindowData names this presenter as the receiver on each
    // fill, since another one may have used the window in between.
    void OnWindowLoaded(TWindow&) override {}

    void UpdateWindowData() {
        Window().Setup(_model.Describe(Type), *this);
        _model.ShowBenefits(Type, Window());
    }

    BuildingInfoModel& _model;
};

/// For a building whose battle bonus follows its level at once.
template <BuildingType Type>
class BusterInfoWindowPresenter final : public BaseBuildingInfoWindowPresenter<Type> {
public:
    INJECT(BusterInfoWindowPresenter(BuildingInfoModel& model, CityBusters& busters))
        : BaseBuildingInfoWindowPresenter<Type>(model), _busters(busters) {}

private:
    // AddBuster only registers the bonus; its value is set by UpgradeBuster, which looks up the
    // registered entry. Hence the order, and the 1 for the level just bought.
    void OnBuy() override {
        _busters.AddBuster(Type);
        OnUpgrade(1);
    }
    void OnUpgrade(int buildingLevel) override { _busters.UpgradeBuster(Type, buildingLevel); }

    CityBusters& _busters;
};

// Its purchase hook starts the mine's animation at a point in the loop taken from the miner
// preset.
class GoldMineInfoWindowPresenter final : public BaseBuildingInfoWindowPresenter<BuildingType::GoldMine> {
public:
    INJECT(GoldMineInfoWindowPresenter(BuildingInfoModel& model, CityService& city,
                                       battle::IStaticDataService& staticData))
        : BaseBuildingInfoWindowPresenter(model), _city(city), _staticData(staticData) {}

private:
    void OnBuy() override;

    CityService& _city;
    battle::IStaticDataService& _staticData;
};

using TownHallInfoWindowPresenter = BaseBuildingInfoWindowPresenter<BuildingType::TownHall, TownHallInfoWindow>;
using ArchersTowerInfoWindowPresenter = BaseBuildingInfoWindowPresenter<BuildingType::ArchersTower>;
using WorkshopInfoWindowPresenter = BusterInfoWindowPresenter<BuildingType::Workshop>;
using MysteriousSourceInfoWindowPresenter = BusterInfoWindowPresenter<BuildingType::MysteriousSource>;
using ForgeInfoWindowPresenter = BusterInfoWindowPresenter<BuildingType::Forge>;

} // namespace meta
