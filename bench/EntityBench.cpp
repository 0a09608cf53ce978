// The entity library under a battle's load: 2,000 entities and 200 groups. Each benchmark also counts allocations.

#include "Measures.h"
#include "Runs.h"
#include "battle/model/GameContext.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

namespace battle {

namespace {

constexpr int EntityCount = 2000;
constexpr int GroupCount = 200;

/// What `World::AddEnemy` gives an entity.
constexpr GameComponent EnemyComponents[] = {
    GameMatcher::Id,        GameMatcher::TargetId,   GameMatcher::Speed,
    GameMatcher::CurrentHp, GameMatcher::MaxHp,      GameMatcher::PotentialHp,
    GameMatcher::HitRadius, GameMatcher::LayerMask,  GameMatcher::UnitLevel,
    GameMatcher::Direction, GameMatcher::Scale,      GameMatcher::ViewWorldPosition,
    GameMatcher::ViewName,  GameMatcher::Enemy,      GameMatcher::TargetBuffer,
    GameMatcher::Moving,    GameMatcher::Grounded,   GameMatcher::MovementAvailable,
    GameMatcher::Melee,     GameMatcher::Attackable,
};

class World {
public:
    // The groups are asked for before any entity exists, so they have to take in the enemies as
    // these gain their components. The fixed seed repeats the same random sequence for each world.
    World() {
        // Every group asks for one of the enemy's components. One in five asks only for those, so enemies are in it.
        engine::RandomStream random(1);
        // Cutting off the fraction turns a random number into an index: 0.37 of the 20 enemy
        // components is 7.4, which picks number 7, `LayerMask`.
        const auto pick = [&](size_t count) { return static_cast<int>(random.Next() * static_cast<double>(count)); };
        const auto own = [&] { return EnemyComponents[pick(std::size(EnemyComponents))]; };
        const auto any = [&] { return pick(GameMatcher::TotalComponents); };
        for (int i = 0; i < GroupCount; ++i)
            Game.GetGroup(i % 5 == 0 ? GameMatcher::AllOf(own(), own(), own()).NoneOf(GameMatcher::Calculated)
                                     : GameMatcher::AllOf(own(), any(), any()));
        for (int i = 0; i < EntityCount; ++i)
            Enemies.push_back(&AddEnemy());
    }

    GameEntity& AddEnemy() {
        GameEntity& enemy = Game.CreateEntity().AddId(++_lastId).AddTargetId(2).AddSpeed(1);
        enemy.AddCurrentHp(10).AddMaxHp(10).AddPotentialHp(10).AddHitRadius(1).AddLayerMask(1).AddUnitLevel(1);
        enemy.AddDirection({}).AddScale({}).AddViewWorldPosition({}).AddViewName(_viewName).AddTargetBuffer({});
        return enemy.SetEnemy().SetMoving().SetGrounded().SetMovementAvailable().SetMelee().SetAttackable();
    }

    GameContext Game;
    // Points at entities that `Game` made. Whoever destroys one must put a live one in its place,
    // since later passes go through the same list.
    std::vector<GameEntity*> Enemies;

private:
    // Ids are not used again: the first enemies take 1 to 2000, and their replacements go on from
    // 2001.
    int _lastId = 0;
    // Any copy of this string has to allocate, so the cost of a name on the heap shows in the
    // counts.
    std::string _viewName = "AViewNameTooLongToStoreInline";
};

/// Times `pass`, which handles every enemy once, once the lists have grown to their working size.
template <class Pass>
void Measure(benchmark::State& state, Pass pass) {
    for (int i = 0; i < 40; ++i)
        pass();
    const size_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        pass();
    const size_t made = bench::AllocationCount() - before;

    using Counter = benchmark::Counter;
    // The total of all measured passes, not of one: 500 passes that allocate twice each give 1000.
    state.counters["allocations"] = static_cast<double>(made);
    // The flags multiply by the iterations, divide by the time and invert the result, which gives
    // seconds per entity: 1000 passes over 2000 enemies in 2 s make one microsecond.
    state.counters["per_entity"] = Counter(EntityCount, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void ReadThreeComponents(benchmark::State& state) {
    World world;
    const Group group =
        world.Game.GetGroup(GameMatcher::AllOf(GameMatcher::Speed, GameMatcher::CurrentHp, GameMatcher::Direction));
    Measure(state, [&] {
        float sum = 0;
        for (const GameEntity& enemy : group)
            sum += enemy.Speed() * enemy.CurrentHp() * enemy.Direction().z;
        // Without a use of the sum, the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    });
}

void ClearAndSetAFlag(benchmark::State& state) {
    World world;
    Measure(state, [&] {
        // The flag ends as it began, so each pass finds the same state and does the same work.
        for (GameEntity* enemy : world.Enemies)
            enemy->SetMovementAvailable(false).SetMovementAvailable(true);
    });
}

void DestroyAndCreateAnEntity(benchmark::State& state) {
    World world;
    Measure(state, [&] {
        // A reference to the pointer, so that the new enemy replaces the destroyed one in the list
        // and the count stays at 2000.
        for (GameEntity*& enemy : world.Enemies) {
            enemy->Destroy();
            enemy = &world.AddEnemy();
        }
    });
}

// No iteration count is set, so the library may call a function several times to find one, and
// each call builds a new `World`.
BENCHMARK(ReadThreeComponents)->Apply(bench::Tracked);
BENCHMARK(ClearAndSetAFlag)->Apply(bench::Tracked);
BENCHMARK(DestroyAndCreateAnEntity)->Apply(bench::Tracked);

} // namespace

} // namespace battle
