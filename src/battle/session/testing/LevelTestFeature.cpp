/*
 * Watches a test battle and writes its report into a shared log object. One system notes the wave
 * and time at which a castle first loses health, the other notes a win or a loss. Both loop over
 * the level spawner, so nothing is written while there is none. The log is cleared when the
 * systems initialize, before the first check.
 */
#include "battle/session/testing/LevelTestFeature.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/testing/DebugBattleServices.h"
#include "battle/units/enemies/SpawnData.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

using M = GameMatcher;

// Logs the first damage of a castle once. Marking the castle takes it out of the group, which
// excludes marked ones, so later hits do not change the text.
class DetectCastleDamageSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    INJECT(DetectCastleDamageSystem(GameContext& game, TestLogDataService& log, BattleLifetimeAnalyzer& battle))
        : _spawners(game.GetGroup(M::AllOf(M::LevelSpawner, M::LevelSpawnData))),
          _unhurtCastles(game.GetGroup(M::AllOf(M::Castle, M::CurrentHp, M::MaxHp).NoneOf(M::CastleFirstDamaged))),
          _log(log),
          _battle(battle) {}

    void Initialize() override { _log.Clear(); }

    void Execute() override {
        for (const GameEntity& spawner : _spawners) {
            for (GameEntity& castle : _unhurtCastles) {
                // A castle at 100 of 100 is passed over and checked again on the next run; at 99
                // of 100 it is logged and marked.
                if (castle.CurrentHp() >= castle.MaxHp())
                    continue;
                _log.SetupFirstDamage(spawner.LevelSpawnData().CurrentWaveIndex, _battle.GetBattleDuration());
                castle.SetCastleFirstDamaged();
            }
        }
    }

private:
    Group _spawners;
    Group _unhurtCastles;
    TestLogDataService& _log;
    BattleLifetimeAnalyzer& _battle;
};

// Results other than a win or a loss leave the log as it is. While the result entity exists, each
// run sets the text anew and adds nothing to it.
class DetectGameEndSystem final : public IExecuteSystem {
public:
    INJECT(DetectGameEndSystem(GameContext& game, TestLogDataService& log, BattleLifetimeAnalyzer& battle))
        : _results(game.GetGroup(M::GameResult)),
          _spawners(game.GetGroup(M::AllOf(M::LevelSpawner, M::LevelSpawnData))),
          _log(log),
          _battle(battle) {}

    void Execute() override {
        for (const GameEntity& result : _results) {
            for (const GameEntity& spawner : _spawners) {
                if (result.GameResult() == BattleResult::Win)
                    _log.SetupWinLog();
                else if (result.GameResult() == BattleResult::Loose)
                    _log.SetupLooseLog(spawner.LevelSpawnData().CurrentWaveIndex, _battle.GetBattleDuration());
            }
        }
    }

private:
    Group _results;
    Group _spawners;
    TestLogDataService& _log;
    BattleLifetimeAnalyzer& _battle;
};

} // namespace

LevelTestFeature::LevelTestFeature(ISystemFactory& systems) {
    AddSystems<DetectCastleDamageSystem, DetectGameEndSystem>(systems);
}

} // namespace battle
