/*
 * Checks that a run's random numbers repeat when it is seeded and differ when it is not.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The Engine must exist before the seed is set, and its end closes the run.
std::vector<int> DrawsOfARun(std::optional<uint64_t> seed) {
    const Engine run;
    if (seed)
        Random::Seed(*seed);
    std::vector<int> draws(4);
    std::ranges::generate(draws, [] { return Random::Range(0, 1'000'000); });
    return draws;
}

TEST(RandomTest, OnlyASeedMakesARunRepeatItsDraws) {
    EXPECT_EQ(DrawsOfARun(7), DrawsOfARun(7));
    EXPECT_NE(DrawsOfARun(std::nullopt), DrawsOfARun(std::nullopt));
}

} // namespace
} // namespace engine
