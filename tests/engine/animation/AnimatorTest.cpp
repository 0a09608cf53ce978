/*
 * Checks the animator on a scene object with one moving child: how states pose it, blend, follow
 * each other and raise events. The fixture mounts a controller with a looping state and a state
 * that leads back to it, then clones a template that uses it. Tests start states, let time run,
 * and read the child's transform or the list of events heard.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The controller is mounted before the template that names it is cloned. Idle changes only
        // the scale and Swing only the X position, which shows what happens to a property the
        // current state does not drive.
        Resources::MountText("Animations/Test.json", R"({"default": "Idle", "states": [
            {"name": "Idle", "loop": true, "events": [{"time": 0.5, "name": "breath"}],
             "tracks": [{"target": "Arm", "property": "Scale", "keys": [[0, 2], [1, 2]]}]},
            {"name": "Swing", "next": "Idle", "speedParameter": "Haste", "events": [{"time": 0.6, "name": "hit"}],
             "tracks": [{"target": "Arm", "property": "X", "keys": [[0, 0], [1, 10, "Linear"]]}]}]})");
        Resources::MountText("Test.xml",
                             R"(<Animator controller="Test"><Object name="Arm" position="5 0 0"/></Animator>)");
        SceneObject& root = Resources::LoadTemplate("Test").Clone(nullptr);
        Player = root.RequireComponent<Animator>();
        Arm = root.Find("Arm");
        Player->Listen(Player->EventRaised, [this](const std::string& name) { Heard.push_back(name); });
    }

    Ref<Animator> Player;
    Ref<SceneObject> Arm;
    std::vector<std::string> Heard;
};

TEST_F(AnimatorTest, PosesOnTopOfTheRestPoseAndBlendsBetweenStates) {
    EXPECT_EQ(Arm->LocalScale().x, 2);
    // Halfway through Swing the track gives 5, which is added to the rest position of 5. Swing has
    // no scale track, so the scale returns from 2 to its rest value of 1.
    Player->Play("Swing", 0.5f);
    EXPECT_EQ(Arm->LocalPosition().x, 10);
    EXPECT_EQ(Arm->LocalScale().x, 1);

    Player->CrossFade("Idle", 0.4f);
    RunSeconds(0.2f);
    // Half of the fade has passed, so X is about midway between 10 and the rest value 5. The
    // tolerance allows for where the frames fall.
    EXPECT_NEAR(Arm->LocalPosition().x, 7.5f, 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(Arm->LocalPosition().x, 5);
    EXPECT_FAILS_WITH(Player->Play("Dance"), "has no state 'Dance'");
}

TEST_F(AnimatorTest, RaisesEachEventOncePerRoundAtTheSpeedOfItsParameter) {
    // The listener must be in place before Swing starts, since it sets the speed on entry: 0.6 /
    // 0.2 is 3, so the hit comes after 0.2 seconds.
    Player->Listen(Player->StateEntered, [this](const std::string& state, float eventTime) {
        if (state == "Swing")
            Player->SetFloat("Haste", eventTime / 0.2f);
    });
    Player->Play("Swing");
    RunSeconds(0.24f);
    EXPECT_THAT(Heard, ElementsAre("hit"));
    // At triple speed Swing lasts a third of a second. Idle then runs for about 1.9 seconds, which
    // covers its event at 0.5 and 1.5 but not the one at 2.5.
    RunSeconds(2);
    EXPECT_THAT(Heard, ElementsAre("hit", "breath", "breath"));
}

} // namespace
} // namespace tests
