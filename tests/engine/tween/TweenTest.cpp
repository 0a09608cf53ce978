/*
 * Drives tweens by running frames and reads what they wrote. Count moves the fixture's Value from
 * 0 to 10 at an even pace, so Value tells how far a tween has come, and -1 that it has not written
 * yet. Await runs a tween to its end where the exact moment does not matter.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class TweenTest : public EngineTest {
protected:
    Tween Count(float seconds) {
        return Tween::Value(Target, 0.0f, 10.0f, seconds, [this](float value) { Value = value; }).SetEase(Ease::Linear);
    }

    SceneObject& Target = SceneObject::Create("Target");
    float Value = -1;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples are a thousandth apart and may differ by 0.02 at most. Step jumps
        // by design and is left out.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << EnumName(ease) << i;
    }
}

TEST_F(TweenTest, CurvesEaseIntoEachKeyAndRefuseKeysOutOfOrder) {
    Curve curve;
    // A key's ease shapes the stretch leading into it. At 0.25 the line from 1 to 3 gives 1.5, at
    // 1.9 Step still holds 3, and outside the keys the nearest key's value applies.
    FromJsonText(R"([[0, 1], [1, 3, "Linear"], [2, 0, "Step"]])", curve);
    for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.25f, 1.5f}, {1.9f, 3.0f}, {5.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FAILS_WITH(FromJsonText("[[1, 0], [0, 1]]", curve), "in order of time");
}

TEST_F(TweenTest, WaitsOutItsDelayAndStandsStillWithTheGameUnlessUnscaled) {
    const Tween tween = Count(1).SetDelay(0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(Value, -1);
    RunSeconds(0.6f);
    Time::SetTimeScale(0);
    RunSeconds(1);
    // One second passed at normal speed, half of it delay, so the tween is half way. The second at
    // time scale 0 must add nothing.
    EXPECT_NEAR(Value, 5, 0.3f);
    Await(tween.SetUnscaled().Wait());
    EXPECT_EQ(Value, 10);
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallbackButEveryEndReleasesAwaiters) {
    int completions = 0;
    const auto start = [&] { return Count(1).OnComplete([&] { ++completions; }); };
    const Tween killed = start();
    const Task<> waiting = killed.Wait();
    killed.Kill();
    // Completing a tween that was killed has no effect, so the callback stays silent.
    killed.Complete();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(completions, 0);

    start().Complete();
    EXPECT_EQ(Value, 10);
    const Tween orphan = start();
    // Losing the target ends the tween without completing it: the awaiter is released, the
    // callback does not run, and Value keeps the 10 left by the tween before.
    Target.Destroy();
    Await(orphan.Wait());
    EXPECT_EQ(Value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NestedSequencesStartEachStepFromWhereTheLastEnded) {
    int calls = 0;
    const Tween there = Tween::Sequence(Target).Append(tweens::Scale(Target, 3, 1)).Join(Count(0.5f));
    const Tween all = Tween::Sequence(Target)
                          .Append(there.AppendCallback([&] { ++calls; }))
                          .Append(tweens::Scale(Target, 5, 1).SetEase(Ease::Linear))
                          .PrependInterval(1);
    RunSeconds(0.9f);
    EXPECT_EQ(Value, -1);
    // The interval fills 0 to 1, the inner sequence 1 to 2, and the last step grows from 3 to 5
    // between 2 and 3. At 2.5 the scale is therefore 4, and completing must not run the callback
    // again.
    RunSeconds(1.6f);
    EXPECT_NEAR(Target.LocalScale().x, 4, 0.1f);
    all.Complete();
    EXPECT_EQ(Target.LocalScale().x, 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyoLoopsAndOverlappingShakesEndWhereTheyBegan) {
    Await(Count(0.3f).SetLoops(2, LoopType::Yoyo).Wait());
    EXPECT_EQ(Value, 0);

    tweens::ShakePosition(Target, 0.5f, Vector3(1));
    RunSeconds(0.2f);
    EXPECT_GT(glm::length(Target.LocalPosition()), 0.01f);
    // The second shake starts while the first still displaces the target. Taking that displaced
    // position for its resting place would leave the target off the origin.
    Await(tweens::ShakePosition(Target, 0.5f, Vector3(1)).Wait());
    EXPECT_LT(glm::length(Target.LocalPosition()), 0.001f);
}

} // namespace
} // namespace tests
