#pragma once

#include "battle/effects/StatChanges.h"
#include "battle/model/Feature.h"

// What statuses and buffs have in common. `Family` is the flag `Status` or `Buff`.

namespace battle {

/// Puts each new status or buff of one kind into effect, once.
class ApplyOnceSystem : public IExecuteSystem {
public:
    void Execute() final {
        for (GameEntity& entity : _new) {
            // Marked first, so that one that fails is not tried again.
            entity.SetAffected();
            Apply(entity);
        }
    }

protected:
    ApplyOnceSystem(GameContext& game, GameComponent family, GameComponent kind)
        : _new(game.GetGroup(GameMatcher::AllOf(family, kind, GameMatcher::ProducerId, GameMatcher::TargetId)
                                 .NoneOf(GameMatcher::Affected))) {}

private:
    virtual void Apply(const GameEntity& statusOrBuff) = 0;

    Group _new;
};

/// Changes one stat of the target. `Combine` is the flag that says how the change combines with others.
template <GameComponent Family, GameComponent Kind, Stats Stat, GameComponent Combine>
class ApplyStatChangeSystem final : public ApplyOnceSystem {
public:
    INJECT(ApplyStatChangeSystem(GameContext& game)) : ApplyOnceSystem(game, Family, Kind) {}

private:
    void Apply(const GameEntity& source) override { CreateStatChange(Stat, Combine, StatChangeData::Of(source)); }
};

/// Changes the target's scale of one element.
template <GameComponent Family, GameComponent Kind, Stats Element>
class ApplyVulnerabilitySystem final : public ApplyOnceSystem {
public:
    INJECT(ApplyVulnerabilitySystem(GameContext& game, IVulnerabilityStatsChangeFactory& changes))
        : ApplyOnceSystem(game, Family, Kind), _changes(changes) {}

private:
    void Apply(const GameEntity& source) override {
        _changes.CreateVulnerabilityStatChange(Element, StatChangeData::Of(source));
    }

    IVulnerabilityStatsChangeFactory& _changes;
};

/// Destroys the stat changes of those that have ended.
template <GameComponent Family>
class CleanupLinkedChangesSystem final : public ICleanupSystem {
public:
    INJECT(CleanupLinkedChangesSystem(GameContext& game))
        : _game(game), _ended(game.GetGroup(GameMatcher::AllOf(Family, GameMatcher::Unapplied))) {}

    void Cleanup() override {
        for (const GameEntity& entity : _ended) {
            for (GameEntity& change : _game.GetEntitiesWithApplierStatusLink(entity.Id()))
                change.SetDestructed();
        }
    }

private:
    GameContext& _game;
    Group _ended;
};

/// Destroys those that have ended.
template <GameComponent Family>
class CleanupUnappliedSystem final : public ICleanupSystem {
public:
    INJECT(CleanupUnappliedSystem(GameContext& game))
        : _ended(game.GetGroup(GameMatcher::AllOf(Family, GameMatcher::Unapplied))) {}

    void Cleanup() override {
        for (GameEntity& entity : _ended)
            entity.SetDestructed();
    }

private:
    Group _ended;
};

} // namespace battle
