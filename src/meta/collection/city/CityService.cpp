/*
 * Builds the city scene from its prefab, ties a presenter to each building in it and keeps the
 * scene active only in the city world. `Load` has to run before `Current`, which dereferences a
 * scene that is empty until then.
 */
#include "meta/collection/city/CityService.h"

#include "app/world/WorldService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/city/BuildingPresenters.h"
#include "meta/collection/city/GoldMiner.h"
#include "ui/fly/FlyIconService.h"

namespace meta {

template <class Presenter, class View>
void CityService::AddPresenter(const Ref<View>& view) {
    // The presenter is stored before it is initialized, and the list keeps it alive until
    // `Dispose`.
    _presenters.emplace_back(DiWrapper::Create<Presenter>(*view))->Initialize();
}

void CityService::Load() {
    _current = _prefabs.Create<City>(nullptr, "", "CityLevel");
    AddPresenter<MineBuildingPresenter>(_current->MineBuilding);
    AddPresenter<PortBuildingPresenter>(_current->PortBuilding);
    AddPresenter<TownHallBuildingPresenter>(_current->TownHallBuilding);
    AddPresenter<WorkshopBuildingPresenter>(_current->WorkshopBuilding);
    AddPresenter<ForgeBuildingPresenter>(_current->ForgeBuilding);
    AddPresenter<ArchersTowerBuildingPresenter>(_current->ArchersTowerBuilding);
    AddPresenter<MysteriousSourceBuildingPresenter>(_current->MysteriousSourceBuilding);

    const auto follow = [this](app::WorldType world) { _current->Object().SetActive(world == app::WorldType::City); };
    // Applied once by hand, so that the scene matches the present world without waiting for a
    // change.
    follow(_world.CurrentWorldType());
    Listen(_world.OnWorldChange, follow);
}

void CityService::Dispose() {
    // The scene is empty if `Load` never ran.
    if (_current)
        _current->Object().Destroy();
    _presenters.clear();
}

} // namespace meta
