/*
 * Runs enemies, champions, summons, turrets and traps through the battle's systems and checks what
 * is left in the world. A test usually spawns units, applies named effects with Strike, lets steps
 * or seconds pass, and then counts entities by matcher or reads their components. Much of the work
 * is deferred, so the waiting between a cause and its check is part of each scenario. Entities can
 * be destroyed during that wait, and then an id or a count is checked instead of a reference.
 */
#include "battle/effects/spawning/ProcessTurretEffectSystem.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/units/UnitPresets.h"
#include "battle/units/elements/ElementView.h"
#include "battle/units/enemies/LevelSpawnFactory.h"
#include "battle/units/summons/SummonContainer.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "meta/collection/castle/CastleService.h"
#include "support/BattleTest.h"
#include "ui/bars/ProgressBar.h"

#include <set>

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;
using UnitsTest = BattleTest;

TEST_F(UnitsTest, EveryUnitViewBindsToAnEntity) {
    for (const std::string folder : {"Units", "Turrets", "Traps", "Projectiles"}) {
        for (const std::string& path : Resources::List(folder, ".xml")) {
            // Views whose path contains "/Test" are passed over, so they are neither bound nor
            // checked here.
            if (path.find("/Test") != std::string::npos)
                continue;
            GameEntity& entity = NewEntity();
            Resources::LoadTemplate(path).Clone(nullptr).RequireComponent<EntityBehaviour>().SetEntity(entity);
            EXPECT_TRUE(entity.HasPhysicObject() && entity.HasViewObject()) << path;
        }
    }
    // Guards against a folder that lists nothing: the loops would then pass without checking a
    // single view.
    EXPECT_GT(Count(M::ViewObject), 50);
}

TEST_F(UnitsTest, WavesComeOnTheirTimerAndSpreadOverTheRow) {
    // The reference to the level is kept, since the test later watches it become processed.
    const GameEntity& level = Get<ILevelSpawnFactory>().CreateLevel(Get<LevelsConfig>()[1]);
    Step();
    EXPECT_EQ(Count(M::Enemy), 1);
    Step(15);
    EXPECT_EQ(Count(M::WaveSpawner), 0);
    // The wave spawners are gone by now, yet the level counts as processed only after the next
    // step, the one that also brings the boss.
    EXPECT_FALSE(level.IsProcessed());

    // A set drops equal values, so two enemies sharing an x would leave fewer than three lanes.
    std::set<float> lanes;
    for (const GameEntity& enemy : All(M::Enemy)) {
        lanes.insert(enemy.Position().x);
        EXPECT_EQ(enemy.MaxHp(), 1500);
    }
    EXPECT_EQ(lanes.size(), 3);

    Step();
    EXPECT_TRUE(level.IsProcessed());
    ASSERT_EQ(Count(M::EnemyBoss), 1);
    EXPECT_EQ(All(M::EnemyBoss).First()->ViewWorldPosition(), Vector3(0, 0, 8));
    EXPECT_TRUE(Get<BattleLifetimeAnalyzer>().IsEnemyUnlocked(Boss));
}

TEST_F(UnitsTest, AnEnemyWalksStraightToTheWallAndBringsItDown) {
    const GameEntity& enemy = Spawn(Walker, {4, 0, -4});
    // Stops at the first blow, so the distance to the wall and the 990 health left are read before
    // a second one lands.
    RunUntil([&] { return Castle().CurrentHp() < Health; });
    EXPECT_EQ(enemy.Position().x, 4);
    EXPECT_NEAR(enemy.Position().z, -8, 0.3);
    EXPECT_EQ(Get<meta::CastleService>().CurrentHp(), 990);

    // With 10 health left the castle falls within the two seconds, instead of having to lose the
    // other 990 first.
    Castle().ReplaceCurrentHp(10);
    Wait(2);
    EXPECT_EQ(Count(M::Castle), 0);
    // The castle's entity no longer exists, so an enemy that kept its target id would point at
    // nothing.
    EXPECT_FALSE(enemy.HasTargetId());
}

TEST_F(UnitsTest, RangedEnemiesBeyondTheFirstLineReachFarther) {
    // The rangers stand at z = 8, 7, 6 and so on down to 1. Those at 8 and 7 lie beyond 6.5 and
    // reach 4.2, and the other six keep a reach of 3.
    for (int i = 0; i < 8; ++i)
        Spawn(Ranger, {0, 0, 8 - static_cast<float>(i)});
    for (const GameEntity& ranger : All(M::Ranged))
        EXPECT_FLOAT_EQ(ranger.HitRadius(), ranger.Position().z > 6.5f ? 4.2f : 3);
}

TEST_F(UnitsTest, AnEnemyPaysOnlyForItsLastLife) {
    // The component is held by reference, so the same name shows 0 points after the first death
    // and 1 after the last.
    const auto& points = Single(M::BattlePointsProgressData).BattlePointsProgressData();
    const BattleLifetimeAnalyzer& record = Get<BattleLifetimeAnalyzer>();
    const GameEntity& champion = Hire();
    const GameEntity& enemy = Spawn(Undead);
    Strike(champion, enemy, "hit");
    EXPECT_TRUE(enemy.HealthView().Object().IsActiveSelf());

    Strike(champion, enemy, "kill");
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(enemy.HealthView().Object().IsActiveSelf());
    // The wait covers the time the enemy lies dead before it rises with full health. No points may
    // be paid for that first death.
    Wait(1.5f);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_EQ(enemy.CurrentHp(), Health);
    EXPECT_EQ(points.CurrentPoints, 0);

    Strike(champion, enemy, "kill,push");
    Wait(1);
    // After its last life the enemy's entity is removed, so from here on the test reads the points
    // and the battle's record, not the enemy.
    EXPECT_EQ(Count(M::Enemy), 0);
    EXPECT_EQ(points.CurrentPoints, 1);
    EXPECT_EQ(record.RewardsForKill().at(0).Quantity, 2);
    EXPECT_EQ(record.DefeatedEnemies().at(Undead), 1);
}

TEST_F(UnitsTest, TheBattleIsNotWonWhileAnEnemyHasALifeLeft) {
    GameEntity& enemy = Spawn(Undead);
    // Stands for a level that has spawned all it had. Without a processed spawner the missing
    // result would prove nothing about the remaining life.
    NewEntity().SetLevelSpawner().SetProcessed();
    enemy.ReplaceCurrentHp(0);
    Wait(2);
    ASSERT_EQ(Count(M::GameResult), 0);

    // The first zero cost the enemy a life and it rose again during the wait. This one is final,
    // and a single step is enough for the result.
    enemy.ReplaceCurrentHp(0);
    Step();
    EXPECT_EQ(Count(M::GameResult), 1);
}

TEST_F(UnitsTest, KnightsReplaceEachOtherAndFightWhatComesNear) {
    GameEntity& champion = Hire();
    Strike(champion, champion, "knights");
    ASSERT_EQ(Count(M::Summon), 2);
    // Keeps the id and not a reference, because the second cast destroys this knight and Exists
    // can still be asked about an id.
    const int veteran = All(M::Summon).First()->Id();
    Strike(champion, champion, "knights");
    // The new pair replaces the old one over these steps, so the count is back to 2 and not 4.
    Step(2);
    EXPECT_EQ(Count(M::Summon), 2);
    EXPECT_FALSE(Exists(veteran));

    GameEntity& enemy = Spawn(Dummy, {0, 0, 0});
    RunUntil([&] { return enemy.CurrentHp() < Health; });
    // Kills the enemy directly, so that the rest of the test shows where knights go when they have
    // nobody to fight: back to z = -2.5 or behind it.
    enemy.ReplaceCurrentHp(0);
    Wait(4);
    for (const GameEntity& knight : All(M::Summon))
        EXPECT_LE(knight.Position().z, -2.5f);
}

TEST_F(UnitsTest, AStoneKeepsItsGroundUntilItDies) {
    const GameEntity& champion = Hire();
    Strike(champion, champion, "stone,stone");
    const std::vector<TakenPosition> spots = Get<SummonContainer>().GetAllPositionsAndRadius();
    ASSERT_EQ(spots.size(), 2);
    // Two stones from one cast must not share a place: the second stands 2 units farther along z.
    EXPECT_EQ(spots[1].Position - spots[0].Position, Vector3(0, 0, 2));

    All(M::Summon).First()->ReplaceCurrentHp(0);
    // The dead stone gives up its ground during these steps, so the container reports one taken
    // place.
    Step(2);
    EXPECT_EQ(Get<SummonContainer>().GetAllPositionsAndRadius().size(), 1);
}

TEST_F(UnitsTest, SummonedEnemiesAttackTheCastle) {
    const GameEntity& shaman = Spawn(Dummy, {0, 0, -3});
    Strike(shaman, shaman, "brood");
    // The summoned units carry both marks, which tells them apart from the shaman, an enemy but no
    // summon.
    EXPECT_EQ(Count(M::AllOf(M::Enemy, M::Summon)), 2);
    Wait(6);
    EXPECT_LT(Castle().CurrentHp(), Health);
}

TEST_F(UnitsTest, TurretsFillTheFreeSpotsFightAndExpire) {
    const GameEntity& champion = Hire();
    const GameEntity& enemy = Spawn(Dummy);
    // Nine turrets are asked for but eight find a spot, so the ninth is dropped without an error.
    Strike(champion, enemy, "turret,turret,turret,turret,turret,turret,turret,turret,turret");
    // The effect does not place turrets at once; they appear during the wait that follows.
    EXPECT_EQ(Count(M::Turret), 0);
    Wait(2);
    EXPECT_EQ(Count(M::Turret), 8);
    Wait(4);
    EXPECT_EQ(Count(M::Turret), 0);
    EXPECT_LT(enemy.CurrentHp(), Health);
}

TEST_F(UnitsTest, TurretSpotsAlternateAndATakenSpotSendsTheTurretAcross) {
    TurretSpawnPreset preset;
    preset.XPositions = {-5, 5};
    preset.ZRange = 4;
    preset.TurretWidth = 2;
    // Returns the x of the chosen spot, or 0 when there is none. As the sides are at -5 and 5, 0
    // cannot be mistaken for either.
    const auto place = [&](bool& secondSide, const std::function<bool(Vector3)>& isTaken) {
        const std::optional<Vector3> spot = PickTurretSpot(preset, secondSide, isTaken);
        return spot ? spot->x : 0.0f;
    };

    bool secondSide = false;
    std::set<float> depths;
    // PickTurretSpot takes secondSide by reference and flips it, so eight calls in a row go left,
    // right, left, right.
    for (const float side : {-5, 5, -5, 5, -5, 5, -5, 5}) {
        const std::optional<Vector3> spot = PickTurretSpot(preset, secondSide, [](Vector3) { return false; });
        ASSERT_TRUE(spot);
        EXPECT_EQ(spot->x, side);
        depths.insert(spot->z);
    }
    // With a ZRange of 4 and a width of 2 the depths are -4, -2, 0 and 2. The choice among them is
    // random, so the test asks for a subset and not for all four.
    EXPECT_THAT(depths, testing::IsSubsetOf({-4.0f, -2.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(PickTurretSpot(preset, secondSide, [](Vector3) { return true; }));

    // Only z = 0 is free on the first side: the first try finds it a quarter of the time, and else moves across.
    int onFirstSide = 0;
    for (int i = 0; i < 400; ++i) {
        // The flag starts anew each time, since the call changes it and every try here must begin
        // on the first side.
        bool fresh = false;
        onFirstSide += place(fresh, [](Vector3 spot) { return spot.x < 0 && spot.z != 0; }) < 0;
    }
    // A quarter of 400 is 100. The standard deviation is about 8.7, so a margin of 30 rarely fails
    // by chance.
    EXPECT_NEAR(onFirstSide, 100, 30);
}

TEST_F(UnitsTest, ACatapultFiresOneVolleyAtAllAndNeedsAFreeSpot) {
    const GameEntity& champion = Hire();
    const GameEntity& left = Spawn(Dummy, {-4, 0, 8});
    const GameEntity& right = Spawn(Dummy, {4, 0, 8});
    // Two traps are cast but one stands, as the second finds no free spot. The cast names only the
    // left enemy, yet both lose health, because the volley goes to all.
    Strike(champion, left, "trap,trap");
    Wait(3);
    EXPECT_EQ(Count(M::TrapId), 1);
    EXPECT_EQ(left.CurrentHp(), 990);
    EXPECT_EQ(right.CurrentHp(), 990);
}

TEST_F(UnitsTest, TwoChampionsOfAnElementAreBuffedAndAThirdBringsTheCombination) {
    SceneObject& panel = Get<data::IPrefabFactory>().Create(nullptr, "Prefabs/", "SynergyPanel");
    // The checker gets its panel before anyone is hired, as the counters read at the end belong to
    // that panel.
    Get<ChampionCombinationsChecker>().SetView(panel.RequireComponent<ElementView>());
    Get<ChampionCombinationsChecker>().Reset();
    const GameEntity& enemy = Spawn(Dummy);
    const GameEntity& first = Hire(FireMage);
    const GameEntity& outsider = Hire(Fighter);
    Hire(FireMage);
    // Two champions of the element turn a hit of 100 into 125. The outsider's equal hit stays at
    // 100, so the bonus goes by the champion and not by the effect's element.
    EXPECT_EQ(DamageFrom(first, enemy, "Fire"), 125);
    EXPECT_EQ(DamageFrom(outsider, enemy, "Fire"), 100);
    EXPECT_TRUE(first.FxContainer().Contains("fx_synergy_1"));

    Hire(FireMage);
    Wait(1);
    // Nobody strikes after the third hire, so the health lost since then is the work of the
    // combination itself.
    EXPECT_EQ(enemy.CurrentHp(), 675);
    EXPECT_TRUE(first.FxContainer().Contains("fx_synergy_2"));
    const std::vector<SynergyCounter*> counters = panel.GetComponentsInChildren<SynergyCounter>();
    ASSERT_EQ(counters.size(), 2);
    EXPECT_EQ(counters[0]->SynergyCounterText->Text(), "3/3");
    EXPECT_TRUE(counters[0]->FullSynergyFx->IsActiveSelf());
}

TEST_F(UnitsTest, ASummonLineWithoutAStepForwardIsRefused) {
    // A distance of 0 would never move the line on. The message has to name the field and the
    // unit, so that the faulty preset can be found.
    const SummonSpawnPreset preset{{{SummonUnitType::AllyStone, {.RowDistance = 0}}}};
    EXPECT_FAILS_WITH(preset.Validate(), "RowDistance of AllyStone");
}

} // namespace
} // namespace tests
