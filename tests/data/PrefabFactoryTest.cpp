/*
 * Checks that pooled scene objects are handed out one owner at a time, and that a visual effect
 * goes back to its pool by itself after its span. Both tests tell reuse from a new object by
 * comparing addresses.
 */
#include "data/prefabs/PrefabFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace data {
namespace {

struct TestBadge : Component {
    static constexpr DefaultPrefabAttribute DefaultPrefab{"Vfx/TestPuff"};
};
REGISTER_COMPONENT(TestBadge)

class PrefabFactoryTest : public tests::EngineTest {
protected:
    PrefabFactoryTest() { Resources::MountText("Vfx/TestPuff.xml", "<TestBadge/>"); }

    PrefabFactory Prefabs;
};

TEST_F(PrefabFactoryTest, APoolHandsOutEachLiveObjectOnce) {
    auto& kept = Prefabs.Get<TestBadge>(nullptr);
    auto& destroyed = Prefabs.Get<TestBadge>(nullptr);
    Prefabs.Release(kept);
    // Released twice on purpose: if the pool stored it twice, both calls of Get below would return
    // it.
    Prefabs.Release(kept);
    Prefabs.Release(destroyed);
    // Destroyed while it lies in the pool, so the pool has to forget it or hand out a dead object.
    Prefabs.Destroy(destroyed);

    EXPECT_EQ(&Prefabs.Get<TestBadge>(nullptr), &kept);
    EXPECT_TRUE(kept.IsActiveAndEnabled());
    EXPECT_NE(&Prefabs.Get<TestBadge>(nullptr), &kept);
    EXPECT_FAILS_WITH(Prefabs.Get(nullptr, "Vfx/", "None"), "Can't find GameObject at path 'Resources/Vfx/None'");
}

TEST_F(PrefabFactoryTest, AnEffectReturnsAfterItsSpanOfGameTime) {
    VfxFactory effects(Prefabs);
    const SceneObject& puff = effects.SpawnVfx("TestPuff");
    // With game time stopped, four seconds of frames must not use up any of the effect's span.
    Time::SetTimeScale(0);
    RunSeconds(4);
    EXPECT_TRUE(puff.IsActiveSelf());

    Time::SetTimeScale(1);
    RunSeconds(3.1f);
    EXPECT_EQ(&effects.SpawnVfxAt("TestPuff", {1, 2, 3}), &puff);
    EXPECT_EQ(puff.Position(), Vector3(1, 2, 3));
}

} // namespace
} // namespace data
