/*
 * Runs particle effects built from markup through simulated frames and inspects their particles.
 * Spawn mounts the markup as a template and clones it, so a test can still place the object before
 * its first frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public tests::EngineTest {
protected:
    static ParticleSystem& Spawn(std::string markup) {
        Resources::MountText("Effect.xml", std::move(markup));
        return Resources::LoadTemplate("Effect").Clone(nullptr).RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstWaitsForItsDelayEndsAndCanBeRestartedFromTheRoot) {
    ParticleSystem& root = Spawn(R"(<ParticleSystem>
        <ParticleSystem name="Sparks" burst="5" delay="0.1" duration="0.1" lifetime="0.5"/> </ParticleSystem>)");
    const auto& sparks = root.Object().Find("Sparks")->RequireComponent<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        RunFrames(2);
        EXPECT_EQ(sparks.Count(), 0u);
        // Born at 0.1 with a lifetime of 0.5, the sparks are gone by 0.6, before the second wait
        // ends. The second round shows that restarting the parent restarts the child, delay
        // included.
        RunSeconds(0.3f);
        EXPECT_EQ(sparks.Count(), 5u);
        RunSeconds(0.5f);
        EXPECT_FALSE(sparks.IsPlaying());
        root.Restart();
    }
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndAPooledObjectComesBackEmpty) {
    ParticleSystem& smoke = Spawn(R"(<ParticleSystem looping="true" duration="0.25" rate="10" lifetime="10"/>)");
    // At 10 a second this makes 20.5 births, half a particle away from either count. A loop of
    // 0.25 earns 2.5, so the fraction has to carry over: dropping it would give 16.
    RunSeconds(2.05f);
    EXPECT_EQ(smoke.Count(), 20u);
    smoke.Stop();
    RunSeconds(1);
    EXPECT_EQ(smoke.Count(), 20u);

    smoke.Object().SetActive(false);
    smoke.Object().SetActive(true);
    EXPECT_EQ(smoke.Count(), 0u);
    EXPECT_TRUE(smoke.IsPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesAreBornWhereTheObjectWasPlacedAndStayThere) {
    ParticleSystem& wake = Spawn(R"(<ParticleSystem burst="1" worldSpace="true" scale="3" startSize="2"/>)");
    wake.Object().SetPosition({1, 0, 2});
    RunFrames();
    wake.Object().SetPosition({9, 0, 9});
    // The anchor is where the object stood in the frame of the birth, not where it was cloned or
    // moved to later. Size is scale 3 times start size 2.
    EXPECT_EQ(wake.Look(0).Anchor, Vector3(1, 0, 2));
    EXPECT_EQ(wake.Look(0).Size, 6);
}

} // namespace
} // namespace engine
