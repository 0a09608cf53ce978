/*
 * Watches for the end of a battle and passes its result to the state machine. The loss and win
 * systems do not change the state themselves: each creates an entity that carries a GameResult,
 * and EnterEndBattleStateSystem picks it up through its group.
 */
#include "battle/session/GameEndFeature.h"

#include "battle/session/states/BattleEndStates.h"
#include "battle/units/enemies/SpawnData.h"
#include "framework/states/GameStateMachine.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

using M = GameMatcher;

/// The last request counts, so a win outweighs a loss in the same step.
class EnterEndBattleStateSystem final : public IExecuteSystem {
public:
    INJECT(EnterEndBattleStateSystem(GameContext& game, IGameStateMachine& states))
        : _results(game.GetGroup(M::GameResult)), _states(states) {}

    void Execute() override {
        for (const GameEntity& result : _results)
            _states.Enter<EndBattleState>(result.GameResult());
    }

private:
    Group _results;
    IGameStateMachine& _states;
};

class GameLooseSystem final : public IExecuteSystem {
public:
    INJECT(GameLooseSystem(GameContext& game)) : _fallenCastles(game.GetGroup(M::AllOf(M::Castle, M::Dead))) {}

    // Asks again on each step for as long as a dead castle exists, not just on the first.
    void Execute() override {
        if (!_fallenCastles.IsEmpty())
            CreateGameEntity::Empty().AddGameResult(BattleResult::Loose);
    }

private:
    Group _fallenCastles;
};

/// An enemy that lies waiting for its next life is not beaten yet.
class GameWinSystem final : public IExecuteSystem {
public:
    // Death alone does not take an enemy out of the last group; gaining WontRessurect does.
    INJECT(GameWinSystem(GameContext& game))
        : _finishedLevels(game.GetGroup(M::AllOf(M::LevelSpawner, M::Processed))),
          _waves(game.GetGroup(M::WaveSpawnData)),
          _unbeatenEnemies(game.GetGroup(M::AllOf(M::Enemy).NoneOf(M::WontRessurect))) {}

    // An empty field is not enough for a win, because between two spawns no enemy may be alive
    // while a wave still has monsters to send. The loop over the waves comes last, so it runs only
    // when both group checks have passed.
    void Execute() override {
        if (!_finishedLevels.IsEmpty() && _unbeatenEnemies.IsEmpty() && !HasEnemiesToSpawn())
            CreateGameEntity::Empty().AddGameResult(BattleResult::Win);
    }

private:
    // A wave of 3 ids still has one to send at index 2 and is used up at index 3.
    bool HasEnemiesToSpawn() const {
        for (const GameEntity& wave : _waves)
            if (wave.WaveSpawnData().CurrentMonsterIndex < std::ssize(wave.WaveSpawnData().MonsterIds))
                return true;
        return false;
    }

    Group _finishedLevels;
    Group _waves;
    Group _unbeatenEnemies;
};

} // namespace

GameEndFeature::GameEndFeature(ISystemFactory& systems) {
    // The order matters: the reader stands before both writers, so a result made in this step is
    // read in the next. The loss stands before the win, so that the win is the later request.
    AddSystems<EnterEndBattleStateSystem, GameLooseSystem, GameWinSystem>(systems);
}

} // namespace battle
