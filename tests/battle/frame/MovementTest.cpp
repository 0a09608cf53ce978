/*
 * Checks where units stand after a known number of steps under the different ways of steering:
 * chasing, fixed points, vortexes, jumps and arcs. Movers share one speed that makes a step one
 * unit long, so expected positions can be worked out by hand.
 */
#include "battle/effects/JumpData.h"
#include "battle/frame/movement/TrajectoryData.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

class MovementTest : public tests::BattleTest {
protected:
    /// It covers one unit in a step.
    static GameEntity& NewMover(Vector3 position) {
        // A step lasts 0.125 seconds, so a speed of 8 gives the one unit.
        return NewEntityAt(position).SetMoving().SetMovementAvailable().AddSpeed(8);
    }
};

TEST_F(MovementTest, TheFirstRuleThatAppliesSteers) {
    const int target = NewEntityAt({3, 0, 4}).Id();
    GameEntity& chaser = NewMover({}).AddTargetId(target);
    GameEntity& marcher = NewMover({}).AddTargetId(target).SetPerpendicularTargetMoving();
    // The target position wins over the target id, so this one moves along negative x.
    GameEntity& lobbed = NewMover({}).AddTargetId(target).AddTargetPosition({-5, 0, 0});
    GameEntity& straight =
        NewMover({}).AddTargetId(target).SetStartTargetDirectionTrajectory().AddDirection(math::Right);
    // Already at its target, it has a zero offset and so no direction to normalise; it must stay
    // put.
    GameEntity& arrived = NewMover({3, 0, 4}).AddTargetId(target);
    // The point is 0.24 away, less than one step, and the unit stays where it is instead of
    // overshooting.
    GameEntity& stopped = NewMover({}).AddTargetPosition({0, 0, 0.24f}).SetStopOnTargetReach();
    Step();

    // The offset (3, 0, 4) has length 5, so one unit along it is (0.6, 0, 0.8).
    EXPECT_NEAR(glm::distance(chaser.Position(), Vector3(0.6f, 0, 0.8f)), 0, 1e-6);
    EXPECT_EQ(marcher.Position(), Vector3(0, 0, 1));
    EXPECT_EQ(lobbed.Position(), Vector3(-1, 0, 0));
    EXPECT_EQ(straight.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(arrived.Position(), Vector3(3, 0, 4));
    EXPECT_EQ(stopped.Position(), Vector3());
    EXPECT_FALSE(chaser.IsDirectionProcessed());

    Game.GetEntityWithId(target)->Destroy();
    Step();
    EXPECT_GT(marcher.Position().x, 0) << "it heads for where its target last was";
}

TEST_F(MovementTest, VortexesAdvanceOnPathsOfTheirOwn) {
    GameEntity& first = NewMover({4, 0, 0}).SetVortexTrajectory();
    GameEntity& second = NewMover({4, 0, 0}).SetVortexTrajectory();
    Step(12);
    EXPECT_NE(first.Position(), second.Position());
    // It started 4 from the origin, so a z above 4 means that the path has carried it outwards.
    EXPECT_GT(first.Position().z, 4);
    EXPECT_LT(std::abs(first.Position().x), 4);
}

TEST_F(MovementTest, AJumpSlidesAlongItsBorderAndEnemiesStayOnTheField) {
    GameEntity& enemy = NewEntityAt({0, 0, 7}).SetEnemy().AddJumpData(JumpData{
        .YAnimation = {{{0, 0}, {0.5f, 1}, {1, 0}}},
        .ScaleAnimation = Curve::Constant(1),
        .StartPosition = {0, 0, 7},
        .StartScale = Vector3(1),
        .Direction = {1, 5, 1},
        .XBorders = {-1, 1},
        .Height = 3,
        .Scale = 2,
        .Duration = 0.5f,
        .Length = 4,
        .DurationLeft = 0.5f,
    });
    // Halfway through, the curve peaks at 1 and gives y = 3. Half of Length 4 adds 2 to z, while x
    // would also be 2 but stops at the border of 1. The 5 in Direction's y plays no part.
    Step(2);
    EXPECT_EQ(enemy.Position(), Vector3(1, 3, 9));
    EXPECT_EQ(enemy.Scale(), Vector3(2));
    Step(2);
    // The full length would put z at 7 + 4 = 11; the enemy is held at 10.
    EXPECT_EQ(enemy.Position(), Vector3(1, 0, 10));
    EXPECT_FALSE(enemy.HasJumpData());
}

TEST_F(MovementTest, AnArcLiftsOnlyTheViewAndOneOfNoLengthIsAtItsEnd) {
    // The reference return type is needed, since a plain auto lambda would return a copy of the
    // entity.
    const auto launch = [](float distance) -> GameEntity& {
        return NewMover({})
            .AddTargetPosition({0, 0, distance})
            .AddTrajectoryData(
                TrajectoryData{Curve::Linear(0, 0, 1, 1), Curve::Linear(0, 1, 1, 3), {}, distance, 1, 8, 0.5f});
    };
    GameEntity& flying = launch(4);
    GameEntity& pointBlank = launch(0);
    Step();
    EXPECT_EQ(flying.Position(), Vector3(0, 0, 1));
    // One unit of 4 is a progress of 0.25: height 8 * 0.25 = 2, and scale 1.5 * 0.5 = 0.75. With a
    // distance of 0 the progress counts as 1, giving the full height of 8.
    EXPECT_EQ(flying.ViewWorldPosition(), Vector3(0, 2, 1));
    EXPECT_EQ(flying.Scale(), Vector3(0.75f));
    EXPECT_EQ(pointBlank.ViewWorldPosition(), Vector3(0, 8, 0));
}

} // namespace
} // namespace battle
