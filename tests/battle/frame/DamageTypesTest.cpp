/*
 * Checks which damage types are reported for a list of ability names. Effects and statuses are
 * filled first, then abilities that refer to them are defined, and the extractor is asked last. A
 * type can come from an ability's own effects or from the ability that one of its statuses casts.
 */
#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

using DamageTypesTest = tests::BattleTest;

TEST_F(DamageTypesTest, KindsComeFromEffectsAndThenFromWhatStatusesCast) {
    Fill<EffectsConfig>(R"(
        frostfire | Damage | Fire,Ice | n1 |  |  |  |  | null
        ember     | Damage | Fire     | n1 |  |  |  |  | null
        mend      | Heal   |          | n1 |  |  |  |  | null
        venom     | Damage | Nature   | n1 |  |  |  |  | null)");
    Fill<StatusesConfig>(R"(
        poison | Poison | n1 | n1 | tick | n1 |  | fx
        slow   | Slow   | n1 | n1 |      |    |  | fx)");
    Define({.Id = "spit", .Effects = "", .Statuses = "slow,poison"});
    Define({.Id = "bolt", .Effects = "frostfire,ember"});
    Define({.Id = "tick", .Effects = "venom"});
    Define({.Id = "repair", .Effects = "mend"});
    Define({.Id = "chill", .Effects = "", .Statuses = "slow"});
    const auto& extractor = Get<AbilityEffectsExtractor>();
    const data::NameSource turret{"Turrets", "turret", "1", "Attack"};

    // Nature comes last although spit is listed first, because it is reached through poison, which
    // casts tick, whose effect is venom. Fire and the repeated bolt add no duplicates.
    EXPECT_THAT(extractor.GetUniqueDamageTypes({"spit", "bolt", "bolt"}, turret),
                testing::ElementsAre(EffectGroup::Fire, EffectGroup::Ice, EffectGroup::Nature));
    EXPECT_THAT(extractor.GetUniqueDamageTypes({"repair"}, turret), testing::ElementsAre(EffectGroup::Unknown));
    // slow casts no ability, so nothing is found: the result falls back to Physic and the log
    // lists both chills.
    EXPECT_THAT(extractor.GetUniqueDamageTypes({"chill", "chill"}, turret), testing::ElementsAre(EffectGroup::Physic));
    EXPECT_TRUE(Logs.Contains("Can't find any effect group types for abilities: chill | chill"));
}

} // namespace
} // namespace battle
