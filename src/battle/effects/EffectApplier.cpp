/*
 * Gates hits on their way into battle: both methods look up the target, test it against the
 * setup's type and its resistances, record real hits in one shared list, and then hand creation to
 * a factory. This class only appends to that list, so emptying it is left to whoever takes the
 * reference from AppliedEffects.
 */
#include "battle/effects/EffectApplier.h"

#include "battle/effects/EffectFactory.h"
#include "battle/effects/statuses/StatusFactory.h"
#include "battle/frame/tables/EffectSetup.h"
#include "battle/model/GameContext.h"
#include "framework/time/ITimeService.h"

#include <algorithm>

namespace battle {
namespace {

template <class T>
bool Lists(const std::vector<T>& values, T value) {
    return std::ranges::find(values, value) != values.end();
}

bool Resists(const GameEntity& target, const EffectSetup& setup) {
    if (target.HasEffectTypesResistances() && Lists(target.EffectTypesResistances(), setup.EffectTypeId))
        return true;
    // Bosses are barred per setup through NotApplyTo, on top of whatever types the target itself
    // resists.
    return target.IsEnemyBoss() && Lists(setup.NotApplyTo, NotApplyToType::EnemyBoss);
}

bool Resists(const GameEntity& target, const StatusSetup& setup) {
    return target.HasStatusTypesResistances() && Lists(target.StatusTypesResistances(), setup.StatusTypeId);
}

} // namespace

GameEntity* EffectApplier::ApplyEffect(const EffectSetup& setup, const GameEntity& armament,
                                       std::optional<int> targetId, bool isPotential) {
    // An id whose entity is gone skips this block and still reaches the factory, whereas
    // ApplyStatus gives null in that case.
    if (GameEntity* target = targetId ? _game.GetEntityWithId(*targetId) : nullptr) {
        if (Resists(*target, setup))
            return nullptr;
        if (!isPotential)
            _appliedEffects.push_back({armament.Id(), *targetId});
        if (armament.IsPotentialEffect())
            target->ReplaceLastPotentialEffectApplyTime(_time.UtcNow());
    }
    return _effects.CreateEffect(setup, armament, targetId);
}

GameEntity* EffectApplier::ApplyStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId,
                                       bool isPotential) {
    if (targetId) {
        const GameEntity* target = _game.GetEntityWithId(*targetId);
        if (!target || Resists(*target, setup))
            return nullptr;
        if (!isPotential)
            _appliedEffects.push_back({armamentId, *targetId});
    }

    // Without a target id the status is created with no resistance test and no record.
    GameEntity* status = _statuses.CreateStatus(setup, armamentId, targetId);
    if (status)
        status->SetApplied();
    return status;
}

} // namespace battle
