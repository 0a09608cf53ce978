/*
 * Turns a level's configuration into enemies in stages. At the start one level spawner is created;
 * on its cooldown it creates wave spawners, and each of those creates its monsters one at a time
 * on a cooldown of its own. Spawners are entities that hold an index of their next entry. New
 * enemies carry the Spawning flag until the last system here clears it, and in between the library
 * system uses it to find kinds the player has not met.
 */
#include "battle/units/enemies/EnemySpawnFeature.h"

#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/enemies/EnemyInfoDataService.h"
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"
#include "battle/units/enemies/LevelSpawnFactory.h"
#include "battle/units/enemies/SpawnData.h"
#include "framework/systems/SystemFactory.h"

// The spawners move on before they spawn, so that a missing row costs one wave or monster and not the whole battle.

namespace battle {
namespace {

using M = GameMatcher;

class InitializeLevelSpawnSystem final : public IInitializeSystem {
public:
    INJECT(
        InitializeLevelSpawnSystem(ILevelSpawnFactory& spawners, LevelsConfig& levels, BattleLifetimeAnalyzer& record))
        : _spawners(spawners), _levels(levels), _record(record) {}

    // The level is looked up once, so a later change of the current level in the record does not
    // affect the waves already set up.
    void Initialize() override { _spawners.CreateLevel(_levels[_record.CurrentBattleLevel()]); }

private:
    ILevelSpawnFactory& _spawners;
    LevelsConfig& _levels;
    BattleLifetimeAnalyzer& _record;
};

/// Starts a wave at every cooldown, whether or not the earlier ones have finished.
class SpawnWaveByLevelSystem final : public IExecuteSystem {
public:
    // Processed takes the level out of this group for good once its last wave has been started.
    INJECT(SpawnWaveByLevelSystem(GameContext& game, ILevelSpawnFactory& spawners))
        : _levels(game.GetGroup(M::AllOf(M::LevelSpawner, M::LevelSpawnData, M::CooldownUp).NoneOf(M::Processed))),
          _spawners(spawners) {}

    void Execute() override {
        for (GameEntity& level : _levels) {
            LevelSpawnData& waves = level.LevelSpawnData();
            // With three waves the indices are 0, 1 and 2. Taking index 2 moves the counter to 3,
            // so the level is marked as processed instead of going on cooldown. If one of the
            // lists is shorter than WavesCount, at() throws, but by then the level has already
            // moved on.
            const auto index = static_cast<size_t>(waves.CurrentWaveIndex++);
            if (waves.CurrentWaveIndex < waves.WavesCount)
                PutOnCooldown(level);
            else
                level.SetProcessed();

            // The slots are dealt when the first monster needs one.
            _spawners.CreateWave(waves.GameLevel, waves.MonsterLevels.at(index), waves.WavePatternIds.at(index))
                .AddSpawnPositions({});
        }
    }

private:
    Group _levels;
    ILevelSpawnFactory& _spawners;
};

class SpawnEnemyByWaveSystem final : public IExecuteSystem {
public:
    INJECT(SpawnEnemyByWaveSystem(GameContext& game, IEnemyFactory& enemies, IStatsFactory& stats,
                                  EnemySpawnPositionGenerator& positions))
        : _levels(game.GetGroup(M::AllOf(M::LevelSpawner, M::LevelSpawnData))),
          _waves(game.GetGroup(M::AllOf(M::WaveSpawner, M::WaveSpawnData, M::SpawnPositions, M::CooldownUp))),
          _enemies(enemies),
          _stats(stats),
          _positions(positions) {}

    void Execute() override {
        // Waves do not name their level, so each is served once per level entity; this relies on
        // there being a single level spawner, as InitializeLevelSpawnSystem creates. The group
        // does not exclude processed levels, which lets the waves still running finish.
        for (const GameEntity& level : _levels) {
            for (GameEntity& wave : _waves)
                SpawnNext(wave, level.LevelSpawnData().GameLevel);
        }
    }

private:
    void SpawnNext(GameEntity& wave, int gameLevel) {
        WaveSpawnData& monsters = wave.WaveSpawnData();
        const auto index = static_cast<size_t>(monsters.CurrentMonsterIndex++);
        PutOnCooldown(wave);

        // Skips an empty wave, and also one whose last monster failed to spawn. With three ids, a
        // failure at index 2 leaves this method before the wave is destroyed, so the next call
        // arrives with index 3, spawns nothing and removes the wave.
        if (index < monsters.MonsterIds.size()) {
            const int monsterId = monsters.MonsterIds[index];
            const data::NameSource wavePattern{"WavePatterns", "wave", std::to_string(monsters.WavePatternId),
                                               "MonsterIds"};
            const EnemyStats stats = _stats.GetEnemyStats(monsterId, monsters.MonsterLevel, gameLevel, wavePattern);
            std::vector<int>& slots = wave.SpawnPositions();
            // The slots belong to the wave and are dealt again only when used up, so monsters that
            // take one do not share a slot within a deal. What one kind leaves over goes to the
            // next kind in the wave.
            if (slots.empty())
                slots = _positions.GenerateSpawnPositions(monsterId);
            _enemies.CreateEnemy(_positions.GenerateEnemyPos(slots, stats.SpawnPositionData, stats.SpawnOffset), stats);
        }
        // Destroys the wave together with its last monster, without waiting for another cooldown:
        // with three ids that is at index 2. The monsters reference must not be used after this.
        if (index + 1 >= monsters.MonsterIds.size())
            wave.Destroy();
    }

    Group _levels;
    Group _waves;
    IEnemyFactory& _enemies;
    IStatsFactory& _stats;
    EnemySpawnPositionGenerator& _positions;
};

/// Introduces a kind of monster the first time the player meets it.
class ProcessNewEnemyLibrarySystem final : public IExecuteSystem {
public:
    INJECT(ProcessNewEnemyLibrarySystem(GameContext& game, EnemyInfoDataService& info,
                                        BattleNewMonsterInfoService& popUp, BattleLifetimeAnalyzer& record))
        : _spawned(game.GetGroup(M::AllOf(M::Enemy, M::EnemyStats, M::Spawning))),
          _info(info),
          _popUp(popUp),
          _record(record) {}

    void Execute() override {
        for (const GameEntity& enemy : _spawned) {
            const int id = enemy.EnemyStats().ConfigId;
            if (_record.IsEnemyUnlocked(id))
                continue;
            // Unlocked straight away, so that a second monster of the same kind in this step does
            // not bring up another pop-up.
            _record.UnlockEnemy(id);
            _popUp.Push(_info.ToEnemyVisualData(id));
        }
    }

private:
    Group _spawned;
    EnemyInfoDataService& _info;
    BattleNewMonsterInfoService& _popUp;
    BattleLifetimeAnalyzer& _record;
};

// Has to come after the library system, which would otherwise find no new enemies. Systems that
// run after this feature no longer see the flag either.
class FinalizeEnemySpawnSystem final : public IExecuteSystem {
public:
    INJECT(FinalizeEnemySpawnSystem(GameContext& game)) : _spawned(game.GetGroup(M::AllOf(M::Enemy, M::Spawning))) {}

    void Execute() override {
        for (GameEntity& enemy : _spawned)
            enemy.SetSpawning(false);
    }

private:
    Group _spawned;
};

} // namespace

EnemySpawnFeature::EnemySpawnFeature(ISystemFactory& systems) {
    AddSystems<InitializeLevelSpawnSystem, SpawnWaveByLevelSystem, SpawnEnemyByWaveSystem, ProcessNewEnemyLibrarySystem,
               FinalizeEnemySpawnSystem>(systems);
}

} // namespace battle
