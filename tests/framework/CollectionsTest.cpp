/*
 * Tests weighted and plain random picks, the order kept by stacks and pools, and the Result type.
 * Random picks become repeatable by replacing the source of random numbers with a fixed one.
 */
#include "framework/collections/EnumerableExtensions.h"
#include "framework/collections/RandomExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/reactive/Result.h"
#include "support/EngineTest.h"

namespace framework {
namespace {

using CollectionsTest = tests::EngineTest;
using testing::ElementsAre;

TEST_F(CollectionsTest, AWeightedDrawNeverPicksAZeroWeight) {
    struct Case {
        double Draw;
        std::vector<float> Weights;
        int Index;
    };
    // A draw of 0 has to skip a leading zero weight and a draw of 1 a trailing one. Weights that
    // are all zero yield index 0. A draw of 0.55 over a total of 100 is 55, past the first 50 but
    // short of 80, so index 1.
    for (const Case& test :
         std::vector<Case>{{0, {0, 1}, 1}, {1, {0.1f, 0.2f, 0.3f, 0}, 2}, {0.5, {0, 0}, 0}, {0.55, {50, 30, 20}, 1}}) {
        Random::SetSource([&] { return test.Draw; });
        EXPECT_EQ(RandomExtensions::GetRandomIndexByWeight(test.Weights), test.Index);
    }
    // Replaces the source that refers to a test case of the loop, which no longer exists here.
    Random::SetSource([] { return 0.5; });
    EXPECT_EQ(RandomExtensions::GetRandomIndexByWeight(std::vector{5, 0, 5}), 2);
    EXPECT_THROW(RandomExtensions::GetRandomIndexByWeight(std::vector<int>()), Error);
    EXPECT_FALSE(RandomExtensions::TryPickRandom(std::vector<int>()));
}

TEST_F(CollectionsTest, StacksAndPoolsKeepTheirOrder) {
    ExtendedStack<int> stack;
    stack.ListItems() = {1, 2, 3, 1};
    stack.PushUp(1);
    stack.PushDown(3);
    // The pushes move entries that are already there, so four remain and index 3 is valid here,
    // but out of range the next time.
    stack.RemoveAt(3);
    EXPECT_THAT(stack.ConvertToList(), ElementsAre(3, 2, 1));
    EXPECT_THROW(stack.RemoveAt(3), std::out_of_range);
    EXPECT_THAT(EnumerableExtensions::Except(std::vector{1, 2, 2, 3, 1}, 3), ElementsAre(1, 2));

    auto list = ListPool<int>::Get();
    list->assign(100, 7);
    ListPool<int>::Release(std::move(list));
    list = ListPool<int>::Get();
    // A released list comes back emptied but with its storage, which spares a new allocation.
    EXPECT_TRUE(list->empty() && list->capacity() >= 100);
    EXPECT_FALSE(ObjectPool<int>(nullptr, nullptr, false).Get());
}

TEST(ResultTest, AFailureIsOneEvenWithoutAMessage) {
    EXPECT_TRUE(Result<>::Success().IsSuccess());
    // Success cannot be told from an empty message, since a failure may have one too.
    EXPECT_FALSE(Result<>::Failure("").IsSuccess());
    EXPECT_EQ(Result<int>::Success(7).Value(), 7);
    EXPECT_FALSE(Result<int>::Failure("").IsSuccess());
}

} // namespace
} // namespace framework
