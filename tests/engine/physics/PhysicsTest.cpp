/*
 * Places balls, boxes and a wall in the physics world and checks overlap queries, rays and the
 * movement of bodies. Place clones a mounted template and InSphere turns the colliders found into
 * objects, keeping their order. Queries see placed, disabled and destroyed objects at once,
 * whereas a requested move takes effect when frames run. A separate test samples the noise
 * function.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Resources.h"
#include "engine/core/Noise.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PhysicsTest : public tests::EngineTest {
protected:
    PhysicsTest() {
        Resources::MountText("Ball.xml", R"(<SphereCollider radius="0.5"><Add type="Rigidbody"/></SphereCollider>)");
        Resources::MountText("Area.xml", R"(<BoxCollider _size="4 2 4" isTrigger="true"/>)");
        Resources::MountText("Wall.xml",
                             R"(<BoxCollider _size="40 4 2"><Add type="Rigidbody" isKinematic="true"/></BoxCollider>)");
    }

    static SceneObject& Place(const std::string& name, Vector3 position, int layer = 0) {
        SceneObject& object = Resources::LoadTemplate(name).Clone(nullptr);
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    // The order is kept because the tests compare it.
    static std::vector<SceneObject*> InSphere(Vector3 center, float radius, int mask = Physics::AllLayers) {
        std::vector<Collider*> colliders;
        Physics::OverlapSphere(center, radius, mask, colliders);
        std::vector<SceneObject*> objects;
        for (const Collider* collider : colliders)
            objects.push_back(&collider->Object());
        return objects;
    }
};

TEST_F(PhysicsTest, OverlapsHeedShapeLayerAndOrder) {
    SceneObject& far = Place("Ball", {50, 0, 0}, 6);
    SceneObject& area = Place("Area", {0, 0, 0}, 10);
    SceneObject& ball = Place("Ball", {-3, 0, 0}, 6);

    // Results come in the order of placing, not by distance: far is first although it is 50 away.
    EXPECT_THAT(InSphere({}, 60), testing::ElementsAre(&far, &area, &ball));
    EXPECT_THAT(InSphere({}, 60, 1 << 10), testing::ElementsAre(&area));
    // The query reaches x = 49.6 and the ball begins at 49.5, so its surface counts and not just
    // its center.
    EXPECT_THAT(InSphere({48.6f, 0, 0}, 1), testing::ElementsAre(&far));
    EXPECT_THAT(InSphere({2.9f, 0, 0}, 1), testing::ElementsAre(&area));
    // The nearest corner is at (2, 2) in x and z, 0.9 away along both, which is about 1.27 and
    // more than the radius. A test against bounding boxes would wrongly find it.
    EXPECT_THAT(InSphere({2.9f, 0, 2.9f}, 1), testing::IsEmpty()) << "off the box's corner";
    EXPECT_THAT(InSphere({-3, 2, 0}, 1), testing::IsEmpty()) << "above the ball";

    area.SetActive(false);
    far.Destroy();
    EXPECT_THAT(InSphere({}, 60), testing::ElementsAre(&ball));
}

TEST_F(PhysicsTest, AQueryHasNoLimit) {
    for (int i = 0; i < 200; ++i)
        Place("Ball", {i % 10, 0, i / 20});
    std::vector<Collider*> found;
    // The size is given as half extents: the balls stand at 0 to 9, and a full width of 10 would
    // reach just 5.
    Physics::OverlapBox({}, {10, 1, 10}, 1, found);
    EXPECT_EQ(found.size(), 200u);
}

TEST_F(PhysicsTest, ARayHitsTheNearestSurfaceInItsMask) {
    Place("Area", {0, 0, 0});
    Place("Ball", {0, 5, 0}, 6);
    const auto heightHit = [](Vector3 origin, float length, int mask) {
        const std::optional<RaycastHit> hit = Physics::Raycast(origin, -math::Up, length, mask);
        return hit ? std::optional(hit->Point.y) : std::nullopt;
    };
    // The ball's top is at 5 + 0.5. With mask 1, which is layer 0, the ray passes it and hits the
    // top of the box at 1.
    EXPECT_EQ(heightHit({0, 10, 0}, 100, Physics::AllLayers), 5.5f);
    EXPECT_EQ(heightHit({0, 10, 0}, 100, 1), 1.0f);
    // A ray that starts inside a shape does not hit that shape.
    EXPECT_EQ(heightHit({0, 5, 0}, 100, Physics::AllLayers), 1.0f) << "from inside the ball";
    // From 10 a length of 4 reaches down to 6, short of the ball.
    EXPECT_EQ(heightHit({0, 10, 0}, 4, Physics::AllLayers), std::nullopt);
    EXPECT_EQ(heightHit({3, 10, 0}, 100, Physics::AllLayers), std::nullopt);
}

TEST_F(PhysicsTest, AMoveLandsAfterTheStep) {
    auto& body = Place("Ball", {}).RequireComponent<Rigidbody>();
    body.MovePosition({5, 0, 0});
    // Until a frame runs, both the body and the queries still report the old place.
    EXPECT_EQ(body.Position(), Vector3());
    EXPECT_THAT(InSphere({5, 0, 0}, 1), testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(InSphere({5, 0, 0}, 1), testing::SizeIs(1));
}

TEST_F(PhysicsTest, ACrowdSpreadsAlongAWallWithoutPassingIt) {
    Place("Wall", {0, 0, -1});
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < 12; ++i)
        crowd.push_back(&Place("Ball", {0, 0, 2 + i / 2}).RequireComponent<Rigidbody>());

    // 500 pushes of 0.04 make 20 units, far more than the last pair needs to reach the wall.
    for (int step = 0; step < 500; ++step) {
        for (Rigidbody* body : crowd)
            body->MovePosition(body->Position() - math::Forward * 0.04f);
        RunFrames();
    }

    for (const Rigidbody* body : crowd) {
        // The wall's face is at z = 0, so a ball of radius 0.5 may sink in by 0.01 at most.
        // Staying below 2.5 means the crowd has spread sideways.
        EXPECT_THAT(body->Position().z, testing::AllOf(testing::Gt(0.49f), testing::Lt(2.5f)));
        // Finding one ball within 0.2 means that no other center is closer than 0.2 + 0.5 = 0.7.
        EXPECT_THAT(InSphere(body->Position(), 0.2f), testing::SizeIs(1));
    }
}

TEST(NoiseTest, IsSmoothAndUsesItsRange) {
    float low = 1;
    float high = 0;
    for (float y = -20; y < 20; y += 0.01f) {
        // Perlin noise is flat on whole coordinates, so x lies between them.
        const float value = math::PerlinNoise(3.3f, y);
        ASSERT_NEAR(value, math::PerlinNoise(3.3f, y + 0.01f), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

} // namespace
} // namespace engine
