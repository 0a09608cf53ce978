/*
 * Checks how a figure's clips move its parts, how playback reports events, and that faulty rigs
 * are refused. Doll mounts a small rig as JSON text, and the first two tests drive it through a
 * Skeleton and an AnimationState. The later tests run a unit's animator and walk the figures that
 * Resources lists, so they depend on the game's own assets.
 */
#include "engine/animation/Figure.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FigureTest : public tests::EngineTest {
protected:
    // Both clip sets have a wave, and the tests rely on the later set winning, with a duration of
    // 1 and not 9. The arm is listed before its parent, so part 0 is the arm and part 1 the body.
    // The tail track names no part of this rig and must be tolerated.
    static std::shared_ptr<const FigureData> Doll() {
        Resources::MountText("Figures/Base.json", R"({"clips": [{"name": "wave", "duration": 9}]})");
        Resources::MountText("Figures/Waving.json", R"({"clips": [{"name": "rest"},
            {"name": "wave", "duration": 1, "events": [{"time": 0.5, "name": "strike"}], "tracks": [
                {"part": "body", "channel": "Y", "keys": [[0, 0], [1, 2]]},
                {"part": "arm", "channel": "Rotation", "keys": [[0, 0], [1, 90]]},
                {"part": "tail", "channel": "X", "keys": [[0, 5]]}]}]})");
        Resources::MountText("Figures/Doll.json", R"({"clipSets": ["Base", "Waving"], "parts": [
            {"name": "arm", "parent": "body", "joint": [1, 1], "center": [2, 1]}, {"name": "body"}]})");
        return FigureData::Load("Doll");
    }
};

TEST_F(FigureTest, PartsTurnAboutTheirJointsFollowTheirParentsAndMirror) {
    Skeleton skeleton(Doll());
    skeleton.Apply(skeleton.Data().Clip("wave"), 1);
    skeleton.ScaleX = -1;
    // The arm's center lies (1, 0) from its joint at (1, 1). Turning by 90 degrees makes that (0,
    // 1), so (1, 2); the body's rise of 2 gives (1, 4), and mirroring gives (-1, 4).
    EXPECT_LT(glm::distance(skeleton.Place(0).Center, Vector2(-1, 4)), 1e-5f);

    // At half weight the body goes from the height 2 left by the first Apply halfway to rest at 0.
    skeleton.Apply(skeleton.Data().Clip("rest"), 0, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.Place(1).Center.y, 1);
}

TEST_F(FigureTest, EventsAndCompletionComeOnceARound) {
    for (const auto& [loop, expected] : {std::pair{true, 3}, {false, 1}}) {
        AnimationState state(Doll());
        int strikes = 0;
        int completions = 0;
        const Subscription events = state.EventPassed.Subscribe([&](const std::string&) { ++strikes; });
        const Subscription ends = state.SetAnimation("wave", loop)->Complete.Subscribe([&] { ++completions; });
        // Thirteen steps make 3.25 seconds: the loop passes a strike at 0.5, 1.5 and 2.5 and
        // completes at 1, 2 and 3.
        for (int step = 0; step < 13; ++step)
            state.Update(0.25f);
        EXPECT_EQ(strikes, expected);
        EXPECT_EQ(completions, expected);
    }
}

TEST_F(FigureTest, AUnitsAnimatorPlaysTheAttackClipWithItsStrikeAndReturnsToIdle) {
    Resources::MountText("Unit.xml", R"(<Animator controller="Unit"><Figure figure="Enemies/Goblin"/></Animator>)");
    auto& animator = Resources::LoadTemplate("Unit").Clone(nullptr).RequireComponent<Animator>();
    std::vector<std::string> events;
    const Subscription listening = animator.EventRaised.Subscribe([&](const auto& name) { events.push_back(name); });

    animator.CrossFade("Attack", 0.1f);
    RunSeconds(1);
    EXPECT_THAT(events, testing::ElementsAre("strike"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(FigureTest, BrokenRigsAreRefused) {
    Resources::MountText("Figures/Orphan.json", R"({"parts": [{"name": "a", "parent": "b"}]})");
    Resources::MountText("Figures/Circle.json", R"({"parts": [{"name": "a", "parent": "a"}]})");
    EXPECT_FAILS_WITH(FigureData::Load("Orphan"), "unknown part 'b'");
    EXPECT_FAILS_WITH(FigureData::Load("Circle"), "form a circle");
}

TEST_F(FigureTest, EveryShippedFigureLoadsAndHasTheClipsOfAUnit) {
    const std::vector<std::string> paths = Resources::List("Figures", ".json");
    // Without this, an empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path.starts_with("Figures/Clips/"))
            continue;
        const auto figure = FigureData::Find(path);
        for (const char* clip : {"idle", "walk", "attack", "special", "revive"})
            EXPECT_TRUE(figure->FindClip(clip)) << path << " lacks " << clip;
    }
}

} // namespace
} // namespace engine
