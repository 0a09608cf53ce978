#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameContext;
class GameEntity;
class ScaleDataService;
struct StatusSetup;

/// Makes status entities. Statuses never merge: each has its own value and time.
class IStatusFactory {
public:
    virtual ~IStatusFactory() = default;

    /// Null without a target, or when the armament is gone.
    virtual GameEntity* CreateStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId) = 0;
};

class StatusFactory final : public IStatusFactory {
public:
    INJECT(StatusFactory(ScaleDataService& scales, GameContext& game)) : _scales(scales), _game(game) {}

    GameEntity* CreateStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId) override;

private:
    ScaleDataService& _scales;
    GameContext& _game;
};

} // namespace battle
