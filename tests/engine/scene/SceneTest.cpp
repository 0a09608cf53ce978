/*
 * Pins down the order of component callbacks and the placement of objects while the scene tree
 * changes. Recorder adds a word to a string for each callback, and the tests compare that string
 * after activating, deactivating, destroying or running frames.
 */
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SceneTest = tests::EngineTest;

struct Recorder : Component {
    // Shared, so that a test can still read the calls after the component is gone.
    std::shared_ptr<std::string> Calls = std::make_shared<std::string>();
    bool DestroysItself = false;

    void OnAwake() override { *Calls += "awake "; }
    void OnEnable() override { *Calls += "enable "; }
    void OnStart() override { *Calls += "start "; }
    void OnDisable() override { *Calls += "disable "; }
    void OnDestroy() override { *Calls += "destroy "; }
    void OnUpdate() override {
        if (DestroysItself)
            Object().Parent()->Destroy();
        *Calls += "update ";
    }
};

TEST_F(SceneTest, CallbacksRunInOrderAndAComponentMayDestroyItsOwnTree) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    const Ref<Recorder> recorder = SceneObject::Create("Child", &parent).AddComponent<Recorder>();
    const auto calls = recorder->Calls;
    // Below an inactive parent not even OnAwake runs; it waits for the activation.
    RunFrames();
    EXPECT_EQ(*calls, "");

    parent.SetActive(true);
    RunFrames();
    parent.SetActive(false);
    parent.SetActive(true);
    recorder->DestroysItself = true;
    RunFrames(2);
    EXPECT_EQ(*calls, "awake enable start update disable enable disable destroy update ");
    EXPECT_FALSE(recorder);
    EXPECT_FAILS_WITH(recorder->Object(), "Recorder that has been destroyed");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 0, 0});
    parent.SetLocalScale(Vector3(2));
    parent.SetRotation(math::LookRotation(math::Right));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({5, 0, 0});

    child.SetParent(&parent);
    // The parent faces along x at scale 2, so 4 units in x become 2 units forward in its local
    // space.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(0, 0, 2)), 1e-5f);
    parent.SetPosition({});
    EXPECT_LT(glm::distance(child.Position(), Vector3(4, 0, 0)), 1e-5f);
    EXPECT_EQ(Scene::Find("Parent/Child"), &child);
    // An object placed below its own child would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(SceneTest, AComponentDestroyedDuringADeactivationIsStillDisabledFirst) {
    struct Sweeper : Component {
        void OnDisable() override { Object().DestroyChildren(); }
    };
    SceneObject& list = SceneObject::Create("List").AddComponent<Sweeper>().Object();
    const auto calls = SceneObject::Create("Item", &list).AddComponent<Recorder>().Calls;
    // Sweeper destroys the item in the middle of the deactivation, and the item must still hear of
    // being disabled before it is destroyed. No frame has run, hence no "start".
    list.SetActive(false);
    EXPECT_EQ(*calls, "awake enable disable destroy ");
}

} // namespace
} // namespace engine
