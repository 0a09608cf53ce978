#pragma once

#include "framework/Prelude.h"

namespace app {
class WorldService;
}
namespace data {
class IPrefabFactory;
}

namespace meta {

class BaseBuildingPresenter;
class City;

/// Owns the city scene and its buildings' presenters, and shows the scene while the menu is in the city.
class CityService final : public Owner, public IDisposable {
public:
    INJECT(CityService(data::IPrefabFactory& prefabs, app::WorldService& world)) : _prefabs(prefabs), _world(world) {}

    void Load();
    void Dispose() override;

    City& Current() const { return *_current; }

private:
    template <class Presenter, class View>
    void AddPresenter(const Ref<View>& view);

    data::IPrefabFactory& _prefabs;
    app::WorldService& _world;
    Ref<City> _current;
    std::vector<std::shared_ptr<BaseBuildingPresenter>> _presenters;
};

} // namespace meta
