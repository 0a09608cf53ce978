/*
 * Checks the tasks that a skeleton animator returns for its animations: when they complete, when
 * they are cancelled and what a failed load does to them. Each test has a bare animator cloned
 * from mounted text, and most load the mounted doll into it before they queue clips. The expected
 * times all follow from the clip lengths in that doll's data.
 */
#include "battle/frame/views/SkeletonAnimator.h"

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace battle {
namespace {

class SkeletonAnimatorTest : public tests::EngineTest {
protected:
    SkeletonAnimatorTest() {
        engine::Resources::MountText("Doll/Doll_SkeletonData.json", R"({"clips": [
            {"name": "idle", "duration": 1}, {"name": "hit", "duration": 0.5},
            {"name": "attack", "duration": 1, "events": [{"time": 0.4, "name": "strike"}]}]})");
        engine::Resources::MountText("Stage.xml", R"(<Figure>
            <Add type="WorldSkeletonWrapper"/> <Add type="SkeletonAnimator" initialAnimation=""/> </Figure>)");
        Animator = engine::Resources::LoadTemplate("Stage").Clone(nullptr).RequireComponent<SkeletonAnimator>();
    }

    // Moves the current clip to 0.99 s, just short of the one second that idle lasts, so that a
    // queued animation starts almost at once.
    void LoadDoll() {
        Animator->InitFromLocalSkeleton("Doll", "");
        Animator->GetCurrentTrackEntry()->TrackTime = 0.99f;
    }

    Ref<SkeletonAnimator> Animator;
};

TEST_F(SkeletonAnimatorTest, QueuedAnimationsPlayInOrderAndEachTaskEndsWithItsOwn) {
    LoadDoll();
    Task<> attack = Animator->AnimateAsync("attack");
    Task<> hit = Animator->AnimateAsync("hit");
    Task<> idle = Animator->AnimateAsync("idle");

    EXPECT_EQ(Await(Animator->WaitForSkeletonEvent()), "strike");
    EXPECT_FALSE(attack.IsDone());
    // The strike comes 0.4 s into attack, which leaves 0.6 s of it. Running 0.7 s ends about 0.1 s
    // into hit, well before its 0.5 s are over.
    RunSeconds(0.7f);
    EXPECT_TRUE(attack.IsDone());
    EXPECT_FALSE(hit.IsDone());
    EXPECT_EQ(Animator->GetCurrentAnimationName(), "hit");

    // The last clip loops, yet its task has to complete, or this wait would never return.
    Await(std::move(idle));
    EXPECT_TRUE(hit.IsDone());
    EXPECT_TRUE(Animator->GetCurrentTrackEntry()->Loop);
}

TEST_F(SkeletonAnimatorTest, AnInstantAnimationCancelsEveryWaitItAbandons) {
    LoadDoll();
    Task<> abandoned[] = {Animator->AnimateAsync("attack"), Animator->AnimateAsync("idle"),
                          Animator->AnimateAsync("attack")};
    RunSeconds(0.2f);

    // One call replaces the playing clip and the queue behind it, so all three tasks end at once.
    // Their waiters get an exception and no false success. The last argument mirrors the skeleton,
    // seen as ScaleX -1.
    Task<> hit = Animator->AnimateInstantAsync("hit", {}, 0, true);
    for (Task<>& task : abandoned) {
        ASSERT_TRUE(task.IsDone());
        EXPECT_THROW(task.Result(), engine::OperationCanceled);
    }
    EXPECT_EQ(Animator->Object().RequireComponent<SkeletonWrapper>().Skeleton().ScaleX, -1);

    Await(std::move(hit));
    // Nothing from the abandoned queue may start once hit has ended.
    RunSeconds(3);
    EXPECT_EQ(Animator->GetCurrentAnimationName(), "hit");
}

TEST_F(SkeletonAnimatorTest, OffsetsAreClampedToTheAnimation) {
    LoadDoll();
    // The offset is a share of the clip, held between 0 and 1. For hit, 0.5 s long, 1.5 becomes 1
    // and gives 0.5 s, while 0.5 gives 0.25 s.
    for (const auto& [offset, seconds] : {std::pair{1.5f, 0.5f}, {-0.2f, 0.f}, {0.5f, 0.25f}}) {
        Task<> hit = Animator->AnimateInstantAsync("hit", {}, offset);
        EXPECT_EQ(Animator->GetCurrentTrackEntry()->TrackTime, seconds);
        Await(std::move(hit));
    }
}

TEST_F(SkeletonAnimatorTest, AFailedLoadRecordsNoNameAndAFallbackRecordsItsOwn) {
    Animator->InitFromLocalSkeleton("Nobody", "Nothing");
    EXPECT_TRUE(Logs.Contains("'Nobody' and its fallback 'Nothing'"));
    EXPECT_EQ(Animator->SkeletonName(), "");
    // Without a skeleton there is nothing to wait for, so the task is done at once and its caller
    // does not hang.
    EXPECT_TRUE(Animator->AnimateAsync("attack").IsDone());

    Animator->InitFromLocalSkeleton("Nobody", "Doll");
    EXPECT_EQ(Animator->SkeletonName(), "Doll");
    EXPECT_TRUE(Animator->IsLoaded());
}

TEST_F(SkeletonAnimatorTest, DestroyingItCancelsTheWaitForAnEvent) {
    LoadDoll();
    Task<std::string> wait = Animator->WaitForSkeletonEvent();
    Animator->Object().Destroy();
    EXPECT_THROW(Await(std::move(wait)), engine::OperationCanceled);
}

} // namespace
} // namespace battle
