#pragma once

#include "meta/collection/city/Buildings.h"
#include "meta/collection/city/IBuildingInfoWindowService.h"

namespace battle {
class IStaticDataService;
}
namespace data {
class RewardClaimer;
}
namespace services {
class ISaveLoadService;
}
namespace ui {
class FlyIconService;
}

namespace meta {

class BuildingsConfig;
class CityBusters;
class GoldMiner;
class IConstructionWindowService;

/// What the presenter of every building works with.
struct BuildingPresenterServices {
    INJECT(BuildingPresenterServices(IConstructionWindowService& constructionWindow, BuildingsConfig& buildings,
                                     services::ISaveLoadService& saves, CityBusters& busters,
                                     battle::IStaticDataService& staticData))
        : ConstructionWindow(constructionWindow),
          Buildings(buildings),
          Saves(saves),
          Busters(busters),
          StaticData(staticData) {}

    IConstructionWindowService& ConstructionWindow;
    BuildingsConfig& Buildings;
    services::ISaveLoadService& Saves;
    CityBusters& Busters;
    battle::IStaticDataService& StaticData;
};

/// Shows a building once it is built, registers its battle bonus, and opens its window on a tap.
class BaseBuildingPresenter : public Owner {
public:
    void Initialize();

protected:
    /// `infoWindow` is null for a building that cannot be bought.
    BaseBuildingPresenter(BuildingType type, BaseBuilding& view, IBaseBuildingInfoWindowService* infoWindow,
                          BuildingPresenterServices& services);

    virtual void OnInitialize(bool /*isActive*/) {}
    virtual void OnClick() { _infoWindow->Show(); }
    void Jump();

private:
    void OnBought();

    BuildingType _type;
    Ref<BaseBuilding> _view;
    IBaseBuildingInfoWindowService* _infoWindow;
    BuildingPresenterServices& _services;
};

template <BuildingType Type, class TView>
class BuildingPresenter final : public BaseBuildingPresenter {
public:
    INJECT(BuildingPresenter(TView& view, IBuildingInfoWindowService<Type>& infoWindow,
                             BuildingPresenterServices& services))
        : BaseBuildingPresenter(Type, view, &infoWindow, services) {}
};

using TownHallBuildingPresenter = BuildingPresenter<BuildingType::TownHall, TownHallBuilding>;
using WorkshopBuildingPresenter = BuildingPresenter<BuildingType::Workshop, WorkshopBuilding>;
using ForgeBuildingPresenter = BuildingPresenter<BuildingType::Forge, ForgeBuilding>;
using ArchersTowerBuildingPresenter = BuildingPresenter<BuildingType::ArchersTower, ArchersTowerBuilding>;
using MysteriousSourceBuildingPresenter = BuildingPresenter<BuildingType::MysteriousSource, MysteriousSourceBuilding>;

/// The port has no use yet, and says so.
class PortBuildingPresenter final : public BaseBuildingPresenter {
public:
    INJECT(PortBuildingPresenter(PortBuilding& view, BuildingPresenterServices& services))
        : BaseBuildingPresenter(BuildingType::Unknown, view, nullptr, services), _port(view) {}

private:
    void OnClick() override;

    Ref<PortBuilding> _port;
};

/// A tap on a full mine collects its gold.
class MineBuildingPresenter final : public BaseBuildingPresenter {
public:
    /// Seconds for which the coins fly before the reward window covers them.
    static constexpr float RewardWindowDelay = 0.5f;

    INJECT(MineBuildingPresenter(MineBuilding& view, IGoldMineInfoWindowService& infoWindow,
                                 BuildingPresenterServices& services, GoldMiner& miner, data::RewardClaimer& claimer,
                                 ui::FlyIconService& flyIcons))
        : BaseBuildingPresenter(BuildingType::GoldMine, view, &infoWindow, services),
          _mine(view),
          _miner(miner),
          _claimer(claimer),
          _flyIcons(flyIcons) {}

private:
    void OnInitialize(bool isActive) override;
    void OnClick() override;
    void SetMinedGold(std::optional<int> gold);
    Task<> Claim(int gold);

    Ref<MineBuilding> _mine;
    GoldMiner& _miner;
    data::RewardClaimer& _claimer;
    ui::FlyIconService& _flyIcons;
    /// None until the mine is full.
    std::optional<int> _minedGold;
};

} // namespace meta
