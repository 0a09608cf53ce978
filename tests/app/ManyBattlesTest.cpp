#include "battle/model/GameContext.h"
#include "engine/core/Census.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Battles.h"
#include "support/MidGameTest.h"

namespace tests {
namespace {

using namespace engine;

size_t CountUnder(const std::vector<SceneObject*>& objects) {
    size_t count = objects.size();
    for (const SceneObject* object : objects)
        count += CountUnder(object->Children());
    return count;
}

class ManyBattlesTest : public MidGameTest {
protected:
    /// The same battle each time, so that the pools have no reason to grow once they have seen its busiest moment. The
    /// scripted player's timing still shifts it a little from one playing to the next, and the crowded first stage
    /// takes several battles to reach its peak; the second settles in three.
    std::map<std::string, size_t> PlayAndCount(int battles) {
        for (int i = 0; i < battles; ++i) {
            Random::Seed(1);
            playtest::PlayBattleAndReturn(ThePlayer, 2);
        }
        ThePlayer.Wait(5);
        return {{"scene objects", CountUnder(Scene::Roots())},
                {"pooled objects", CountUnder(Scene::Find("Pools")->Children())},
                {"entities", Get<battle::GameContext>().Count()},
                {"tracked objects", census::TrackedObjects()},
                {"event handlers", census::EventHandlers()}};
    }
};

TEST_F(ManyBattlesTest, FurtherBattlesLeaveNothingMoreBehind) {
    BootWith();
    const auto warm = PlayAndCount(3);
    EXPECT_EQ(PlayAndCount(2), warm);
    EXPECT_EQ(warm.at("entities"), 0u);
}

} // namespace
} // namespace tests
