#pragma once

#include "framework/Prelude.h"

namespace meta {
class CastleService;
}

namespace battle {

class EntityBehaviour;
class GameEntity;

/// Builds the unit that enemies attack, on the castle's view.
class ICastleFactory {
public:
    virtual ~ICastleFactory() = default;

    virtual GameEntity& CreateCastle(EntityBehaviour& view) = 0;
};

class CastleFactory final : public ICastleFactory {
public:
    INJECT(CastleFactory(meta::CastleService& castle)) : _castle(castle) {}

    GameEntity& CreateCastle(EntityBehaviour& view) override;

private:
    meta::CastleService& _castle;
};

} // namespace battle
