#pragma once

#include "battle/frame/views/EntityBehaviour.h"

namespace data {
class IPrefabFactory;
}

namespace battle {

/// Takes entities' views from the pools, and gives them back.
class IEntityViewFactory {
public:
    virtual ~IEntityViewFactory() = default;

    /// Binds and places the view. When that fails it logs why, flags the entity `Destructed` and returns null.
    virtual EntityBehaviour* CreateViewForEntityFromPath(GameEntity& entity, const std::string& viewPath,
                                                         const std::string& viewName, SceneObject* parent) = 0;
    virtual void ReleaseView(SceneObject& view, const std::string& viewName) = 0;
};

class EntityViewFactory final : public IEntityViewFactory {
public:
    INJECT(EntityViewFactory(data::IPrefabFactory& prefabs)) : _prefabs(prefabs) {}

    EntityBehaviour* CreateViewForEntityFromPath(GameEntity& entity, const std::string& viewPath,
                                                 const std::string& viewName, SceneObject* parent) override;
    void ReleaseView(SceneObject& view, const std::string& viewName) override;

private:
    /// Out of sight and out of reach of physics queries, for a view that is not placed yet.
    static constexpr Vector3 _farAway{-999, -999, -999};

    data::IPrefabFactory& _prefabs;
};

} // namespace battle
