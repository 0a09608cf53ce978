/*
 * Checks that the icon presets cover every resource and custom reward, and how lookups without an
 * icon end: a search by an unknown name returns nothing, while a reward type that is not supported
 * raises an error.
 */
#include "data/presets/SpritePreset.h"

#include "support/EngineTest.h"

namespace data {
namespace {

using SpritePresetTest = tests::EngineTest;

TEST_F(SpritePresetTest, EveryResourceAndCustomRewardHasAnIconAtAnySize) {
    const SpritePreset& sprites = SpritePreset::Instance();
    // Looping over the enum makes the test fail as soon as a value is added without its icons.
    for (const ResourceType type : EnumValues<ResourceType>()) {
        EXPECT_TRUE(sprites.GetSprite(type, 99)) << EnumName(type);
        EXPECT_TRUE(ResourceCardPreset::Instance().GetData(type).Icon) << EnumName(type);
    }
    for (const CustomRewardType type : EnumValues<CustomRewardType>())
        EXPECT_TRUE(sprites.GetSprite({1, CustomReward{type}}, 0)) << EnumName(type);

    EXPECT_FALSE(sprites.TryGetCommonSprite("unheard_of", 0));
    EXPECT_FAILS_WITH(sprites.GetSprite({1, ChampionReward{1}}, 0), "RewardData type 'ChampionReward'");
}

} // namespace
} // namespace data
