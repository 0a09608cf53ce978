#pragma once

#include "framework/Prelude.h"

namespace framework {
class ITimeService;
}

namespace battle {

class GameContext;
class GameEntity;
class IEffectFactory;
class IStatusFactory;
struct EffectSetup;
struct StatusSetup;

/// One armament having really reached one target.
struct EffectApplicationData {
    int ArmamentId = 0;
    int TargetId = 0;
};

/// The only way effects and statuses enter the battle. Both operations give null when the target resists.
class IEffectApplier {
public:
    virtual ~IEffectApplier() = default;

    virtual GameEntity* ApplyEffect(const EffectSetup& setup, const GameEntity& armament, std::optional<int> targetId,
                                    bool isPotential) = 0;
    virtual GameEntity* ApplyStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId,
                                    bool isPotential) = 0;

    /// What was applied in this step, bookings aside.
    virtual std::vector<EffectApplicationData>& AppliedEffects() = 0;
};

class EffectApplier final : public IEffectApplier {
public:
    INJECT(EffectApplier(IEffectFactory& effects, IStatusFactory& statuses, GameContext& game, ITimeService& time))
        : _effects(effects), _statuses(statuses), _game(game), _time(time) {}

    GameEntity* ApplyEffect(const EffectSetup& setup, const GameEntity& armament, std::optional<int> targetId,
                            bool isPotential) override;
    GameEntity* ApplyStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId,
                            bool isPotential) override;
    std::vector<EffectApplicationData>& AppliedEffects() override { return _appliedEffects; }

private:
    IEffectFactory& _effects;
    IStatusFactory& _statuses;
    GameContext& _game;
    ITimeService& _time;
    std::vector<EffectApplicationData> _appliedEffects;
};

} // namespace battle
