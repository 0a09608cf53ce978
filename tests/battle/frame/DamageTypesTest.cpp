#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

using DamageTypesTest = tests::BattleTest;

std::string AbilityRow(std::string_view id, std::string_view effects, std::string_view statuses) {
    return fmt::format("{0} | AbilityWithTarget | Dummy | Self | false | false |  | false | {1} | {2} | 1 | 0 | 1 | 0 "
                       "| false |  |  |  |  | 1 |  |  |  |  |  |  | null\n",
                       id, effects, statuses);
}

TEST_F(DamageTypesTest, KindsComeFromEffectsAndThenFromWhatStatusesCast) {
    Fill<EffectsConfig>(R"(
        frostfire | Damage | Fire,Ice | 1 |  |  |  |  | null
        ember     | Damage | Fire     | 1 |  |  |  |  | null
        venom     | Damage | Nature   | 1 |  |  |  |  | null)");
    Fill<StatusesConfig>(R"(
        poison | Poison | 3 | 1 | tick | 1 |  | fx
        slow   | Slow   | 3 | 1 |      |   |  | fx)");
    Fill<AbilitiesConfig>(AbilityRow("spit", "", "slow,poison") + AbilityRow("bolt", "frostfire,ember", "") +
                          AbilityRow("tick", "venom", "") + AbilityRow("chill", "", "slow"));
    const auto& extractor = Get<AbilityEffectsExtractor>();

    EXPECT_THAT(extractor.GetUniqueDamageTypes({"spit", "bolt", "bolt"}),
                testing::ElementsAre(EffectGroup::Fire, EffectGroup::Ice, EffectGroup::Nature));
    EXPECT_THAT(extractor.GetUniqueDamageTypes({"chill", "chill"}), testing::ElementsAre(EffectGroup::Physic));
    EXPECT_TRUE(Logs.Contains("Can't find any effect group types for abilities: chill | chill"));
}

} // namespace
} // namespace battle
