// The real game in battle: a full squad against a crowd of melee enemies, and battle after battle.

#include "DrawnGame.h"
#include "Measures.h"
#include "Runs.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/GameContext.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Services.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace battle;
using playtest::Get;
using M = GameMatcher;

constexpr int SquadSize = 5;
constexpr int GoblinId = 2;
/// Nobody dies, so that the crowd keeps its size.
constexpr float AmpleHealth = 1e7f;
/// Long enough for the crowd to reach the wall, where it is densest and attacks, and for the pools to fill.
constexpr float MarchSeconds = 30;
constexpr int MeasuredSteps = 1000;

void StopWaves(GameContext& game) {
    for (GameEntity& level : game.GetGroup(M::LevelSpawner))
        level.SetProcessed();
    for (GameEntity& wave : game.GetGroup(M::WaveSpawner))
        wave.Destroy();
    for (GameEntity& enemy : game.GetGroup(M::Enemy))
        enemy.SetDestructed();
}

void StartSiege(playtest::Player& player, int enemyCount) {
    playtest::ReachMainWindow(player);
    playtest::StartBattle(player, 1);
    playtest::PlayBattle(player, 1);
    for (int id = 1; id <= SquadSize; ++id) {
        if (!Get<meta::ChampionBattleSlotCollectionService>().GetEntityOfUnit(id))
            playtest::ApplyCard(-id);
    }

    auto& game = Get<GameContext>();
    StopWaves(game);
    game.GetGroup(M::Castle).First()->ReplaceMaxHp(AmpleHealth).ReplaceCurrentHp(AmpleHealth);
    // As a wave of goblins would bring them.
    EnemyStats goblin =
        Get<IStatsFactory>().GetEnemyStats(GoblinId, 1, 1, {"WavePatterns", "wave", "101", "MonsterIds"});
    goblin.Health = AmpleHealth;
    for (int i = 0; i < enemyCount; ++i)
        Get<IEnemyFactory>().CreateEnemy(Vector3{Random::Range(-5.0f, 5.0f), 0, Random::Range(-4.0f, 10.0f)}, goblin);
    // Battles run somewhat faster than the clock, which would put two steps in some frames.
    Time::SetTimeScale(1);
    player.Wait(MarchSeconds);
}

void CheckSiege(benchmark::State& state, int enemyCount) {
    const int left = Get<GameContext>().GetGroup(M::Enemy).Count();
    if (left != enemyCount || Time::TimeScale() != 1)
        state.SkipWithError(fmt::format("{0} enemies are left, at speed {1}", left, Time::TimeScale()).c_str());
}

/// Rises by one for each entity made in between, and by one for the asking.
int NextCreationIndex() {
    GameEntity& probe = Get<GameContext>().CreateEntity();
    const int index = probe.CreationIndex();
    probe.Destroy();
    return index;
}

void BattleStep(benchmark::State& state) {
    const auto enemyCount = static_cast<int>(state.range(0));
    playtest::Session game;
    game.Restart(playtest::PreparedSave("mid-game"));
    StartSiege(game, enemyCount);

    // Each frame holds exactly one step, and the newest subscribers run last in their passes.
    double start = 0;
    size_t allocationsBefore = 0;
    int indexBefore = 0;
    int quietSteps = 0;
    int allocatingQuietSteps = 0;
    const Subscription before = Engine::Current().On(Phase::Start, [&] {
        indexBefore = NextCreationIndex();
        allocationsBefore = AllocationCount();
        start = ProcessorSeconds();
    });
    const Subscription after = Engine::Current().On(Phase::Physics, [&] {
        state.SetIterationTime(ProcessorSeconds() - start);
        const size_t allocations = AllocationCount() - allocationsBefore;
        if (NextCreationIndex() == indexBefore + 1) {
            ++quietSteps;
            allocatingQuietSteps += allocations > 0 ? 1 : 0;
        }
    });
    for ([[maybe_unused]] auto iteration : state)
        game.RunFrames();

    CheckSiege(state, enemyCount);
    state.counters["quiet_steps"] = quietSteps;
    state.counters["of_them_allocating"] = allocatingQuietSteps;
}

void BattleFrame(benchmark::State& state) {
    const auto enemyCount = static_cast<int>(state.range(0));
    DrawnGame game("mid-game");
    StartSiege(game, enemyCount);

    int mostDrawCalls = 0;
    game.FrameTimes.clear();
    for ([[maybe_unused]] auto iteration : state) {
        game.RunFrames();
        state.SetIterationTime(game.FrameTimes.back());
        mostDrawCalls = std::max(mostDrawCalls, game.DrawCalls);
    }

    CheckSiege(state, enemyCount);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["longest_ms"] = std::ranges::max(game.FrameTimes) * 1000;
}

/// Plays the first ten levels over and over, from the menu to the result and back.
void ManyBattles(benchmark::State& state) {
    constexpr int Levels = 10;
    playtest::Session game;
    game.Restart(playtest::PreparedSave("finished"));
    playtest::ReachMainWindow(game);

    int played = 0;
    for ([[maybe_unused]] auto iteration : state) {
        playtest::PlayBattleAndReturn(game, played++ % Levels + 1);
        if (played == Levels || played % 100 == 0) {
            state.counters[fmt::format("heap_mb_{0:03}", played)] = HeapMegabytes();
            state.counters[fmt::format("resident_mb_{0:03}", played)] = ResidentMegabytes();
        }
    }
}

BENCHMARK(BattleStep)
    ->Apply(Sizes<100, 1000>)
    ->Iterations(MeasuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Apply(Sizes<100>)->Iterations(MeasuredSteps)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ManyBattles)->Iterations(200)->Unit(benchmark::kMillisecond)->Apply(Tracked);

} // namespace
} // namespace bench
