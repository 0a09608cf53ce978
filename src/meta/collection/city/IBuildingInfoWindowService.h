#pragma once

#include "framework/Prelude.h"
#include "meta/collection/city/BuildingType.h"

namespace meta {

/// Opens the window in which a building is bought and upgraded.
class IBaseBuildingInfoWindowService {
public:
    virtual ~IBaseBuildingInfoWindowService() = default;

    virtual void Show() = 0;

    Event<> OnBought;
};

/// A type for each building, by which its service is injected.
template <BuildingType>
class IBuildingInfoWindowService : public IBaseBuildingInfoWindowService {};

using ITownHallInfoWindowService = IBuildingInfoWindowService<BuildingType::TownHall>;
using IGoldMineInfoWindowService = IBuildingInfoWindowService<BuildingType::GoldMine>;
using IWorkshopInfoWindowService = IBuildingInfoWindowService<BuildingType::Workshop>;
using IArchersTowerInfoWindowService = IBuildingInfoWindowService<BuildingType::ArchersTower>;
using IMysteriousSourceInfoWindowService = IBuildingInfoWindowService<BuildingType::MysteriousSource>;
using IForgeInfoWindowService = IBuildingInfoWindowService<BuildingType::Forge>;

} // namespace meta
