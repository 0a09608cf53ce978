/*
 * Checks who is chosen as a target and what zones do to those who enter them. The first fixture
 * places champions, raiders and the castle at measured distances and reads the chosen target or
 * the damage that follows. The second fills the tables with an ability and two zones, creates a
 * zone at a depth of 5 and moves units in and out. A move takes effect for targets and zones
 * through the steps run after it.
 */
#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "support/BattleTest.h"

#include <set>

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;

class TargetsTest : public BattleTest {
protected:
    /// It reaches the castle from a depth of -7.5.
    GameEntity& NewRaider(Vector3 position) {
        return NewEnemy(position)
            .AddHitRadius(1)
            .AddLayerMask(AsMask(data::CollisionLayer::Castle))
            .SetCastEveryFrame()
            .AddEnemyAttackRange(2)
            .SetSearchingTarget();
    }

    GameEntity& Champion = NewCaster();
};

TEST_F(TargetsTest, AreasMarkWhoIsInside_HoweverManyTheyAre) {
    GameEntity& walker = NewEnemy({0, 0, 4});
    EXPECT_TRUE(walker.IsInChampionAttackArea() && walker.IsInNearCastleArea() && walker.IsInVisibleArea());
    walker.PhysicObject().SetPosition({9, 0, -8});
    for (int i = 0; i < 140; ++i)
        NewEnemy({0, 0, 10});
    // Read without a Step after the move: creating the other enemies has brought the area flags up
    // to date. The walker has left two areas but still counts as visible, hence 141.
    EXPECT_FALSE(walker.IsInChampionAttackArea() || walker.IsInNearCastleArea());
    EXPECT_EQ(Count(M::InChampionAttackArea), 140);
    EXPECT_EQ(Count(M::InVisibleArea), 141);
}

TEST_F(TargetsTest, AChampionPicksAtRandomFromTheFrontRank) {
    // Depths of 4.1 and 4.2 count as the same rank, while 9 does not, and the dead enemy is passed
    // over though it is the nearest. The set below is sorted, so the left enemy has to be created
    // first to have the lower id.
    const int left = NewEnemy({-3, 0, 4.1f}).Id();
    const int right = NewEnemy({3, 0, 4.2f}).Id();
    NewEnemy({0, 0, 9});
    NewEnemy({0, 0, 1}).SetDead();
    Champion.SetSearchingTarget();

    std::set<int> picked;
    // With even odds, 20 draws would miss one of the two about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        Step();
        picked.insert(Champion.TargetId());
    }
    EXPECT_THAT(picked, testing::ElementsAre(left, right));
}

TEST_F(TargetsTest, AnEnemyTurnsOnWhatIsWithinRange_AndOtherwiseHeadsForTheCastle) {
    const GameEntity& castle = Castle();
    const GameEntity& raider = NewRaider({0, 0, 10});
    GameEntity& ally = NewEntityAt({6, 0, 8}).SetEnemyTarget();
    Step();
    EXPECT_EQ(raider.TargetId(), castle.Id());

    // The move brings the ally from about 6.32 to about 6.18 away from the raider, just enough to
    // be noticed.
    ally.PhysicObject().SetPosition({6, 0, 8.5f});
    Step();
    EXPECT_EQ(raider.TargetId(), ally.Id());

    ally.Destroy();
    Step(5);
    EXPECT_EQ(raider.TargetId(), castle.Id());
}

TEST_F(TargetsTest, CastleSelfAndBufferModes) {
    const GameEntity& castle = Castle();
    const GameEntity& near = NewRaider({0, 0, -8});
    const GameEntity& far = NewRaider({0, 0, 10});
    Give(far, {.Targets = "Castle"});
    Give(far, {.Targets = "Self"});
    Give(far, {.Targets = "RandomInTargetBuffer"});
    Give(near, {.Targets = "RandomInTargetBuffer"});
    // The castle loses 10 to the far raider's first ability and 10 to the near raider. The far
    // raider's buffer mode deals nothing, since the castle is beyond its reach.
    Step(8);
    EXPECT_EQ(DamageOf(castle), 20);
    EXPECT_EQ(DamageOf(far), 10);
}

TEST_F(TargetsTest, AnEnemyAttacksOnlyWhileItReachesItsTargetAndIsAble) {
    const GameEntity& castle = Castle();
    GameEntity& raider = NewRaider({0, 0, -8}).SetAttackOnTargetReach().SetAttackInability();
    Define({.Targets = "AbilityProducerTarget", .CastTime = "0.5", .Series = 0});
    // The row was defined without an id and is found under "test". The attack is set on the
    // raider's stats, so the raider itself has to start it.
    raider.EnemyStats().Attack = Get<IStatsFactory>().GetAbilityStats("test", raider);
    Step(10);
    EXPECT_FALSE(raider.IsAttacking());

    raider.SetAttackInability(false);
    Step(10);
    EXPECT_EQ(DamageOf(castle), 10);
    // The first hit has landed and the next cast is winding up, so the move away must cancel a
    // cast in progress.
    ASSERT_EQ(Count(M::AbilityCast), 1);

    raider.PhysicObject().SetPosition({0, 0, 5});
    Step(10);
    EXPECT_EQ(DamageOf(castle), 10);
    EXPECT_FALSE(raider.IsAttacking());
    EXPECT_EQ(Count(M::Ability) + Count(M::AbilityCast), 0);
}

class ZonesTest : public BattleTest {
protected:
    ZonesTest() {
        Define({.Targets = "None", .Statuses = "mire"});
        Fill<ZonesConfig>(R"(
            1 | test | 0 | | 4 | | EnemyMelee | 1:ZoneRadiusScale | 1 | | | | TestZone |
            2 | test | 0 | | | n10 | EnemyMelee | 2 | 0 | | | | TestZone |)");
    }

    GameEntity& NewZone(int id) { return Get<IZoneFactory>().CreateZone(id, Champion.Id(), {0, 0, 5}); }

    void Walk(GameEntity& unit, float depth) {
        unit.PhysicObject().SetPosition({0, 0, depth});
        // Six steps, or 0.75 seconds, give the zone time to notice the move and its ability time
        // to land.
        Step(6);
    }

    GameEntity& Champion = NewCaster();
};

TEST_F(ZonesTest, EachEntryIsMetOnce_AndStatusesEndOnLeavingOrWithTheZone) {
    // The scale doubles the radius of 1 to 2, so the zone is 4 across and spans depths 3 to 7. The
    // resident at 6.5 would be outside without it.
    Champion.AddZoneRadiusScale(2);
    GameEntity& walker = NewEnemy({0, 0, 10});
    const GameEntity& resident = NewEnemy({0, 0, 6.5f});
    EXPECT_EQ(NewZone(1).Scale(), Vector3(4));

    Walk(walker, 5);
    EXPECT_EQ(Count(M::Status), 2);
    Walk(walker, 10);
    ASSERT_EQ(Count(M::Status), 1);
    EXPECT_EQ(Game.GetGroup(M::Status).First()->TargetId(), resident.Id());
    // The second entry is a new meeting and costs the walker another 10, while the resident, who
    // stayed, is hit once.
    Walk(walker, 5);
    EXPECT_EQ(DamageOf(walker), 20);
    EXPECT_EQ(DamageOf(resident), 10);

    Step(22);
    EXPECT_EQ(Count(M::Zone) + Count(M::Status) + Count(M::Ability), 0);
}

TEST_F(ZonesTest, ALastingZoneOutlivesItsMakerAndEndsWithItsHealth) {
    GameEntity& walker = NewEnemy({0, 0, 10});
    GameEntity& zone = NewZone(2);
    // The id is kept because the champion is destroyed before it is used again.
    const int maker = Champion.Id();
    Champion.Destroy();
    EXPECT_FAILS_WITH(Get<IZoneFactory>().CreateZone(2, maker, {}), "lost its producer");

    Walk(walker, 5);
    Walk(walker, 10);
    // Unlike in the first zone, the walker's status survives both the walk out of the zone and the
    // zone's end.
    zone.ReplaceCurrentHp(0);
    Step(4);
    EXPECT_EQ(Count(M::Zone), 0);
    EXPECT_EQ(Count(M::Status), 1);
}

} // namespace
} // namespace tests
