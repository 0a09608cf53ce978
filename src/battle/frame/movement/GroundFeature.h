#pragma once

#include "battle/model/Feature.h"

namespace battle {

class EntityBehaviour;

class IGroundFactory {
public:
    virtual ~IGroundFactory() = default;
    virtual GameEntity& Create(EntityBehaviour& view) = 0;
};

class GroundFactory final : public IGroundFactory {
public:
    GameEntity& Create(EntityBehaviour& view) override;
};

/// Makes the ground's entity, and tells who stands on it.
class GroundFeature final : public Feature {
public:
    INJECT(GroundFeature(ISystemFactory& systems));
};

} // namespace battle
