#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

using DamageTypesTest = tests::BattleTest;

std::string AbilityRow(std::string_view id, std::string_view effects, std::string_view statuses) {
    return fmt::format(
        "{0} | AbilityWithTarget | Dummy | Self | false | false |  | false | {1} | {2} | one | 0 | 1 | 0 "
        "| false |  |  |  | EnemyMelee | 1 |  |  |  |  |  |  | null\n",
        id, effects, statuses);
}

TEST_F(DamageTypesTest, KindsComeFromEffectsAndThenFromWhatStatusesCast) {
    tests::UseLevelTables("one | 1 | 1");
    Fill<EffectsConfig>(R"(
        frostfire | Damage | Fire,Ice | one |  |  |  |  | null
        ember     | Damage | Fire     | one |  |  |  |  | null
        venom     | Damage | Nature   | one |  |  |  |  | null)");
    Fill<StatusesConfig>(R"(
        poison | Poison | one | one | tick | one |  | fx
        slow   | Slow   | one | one |      |     |  | fx)");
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
