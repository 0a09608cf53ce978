/*
 * Checks how text keys become the strings a player sees, and how durations and quantities are
 * written. Small tables built in the tests pin down lookup order, marker filling and the choice
 * between singular and plural; the shipped tables are then loaded to prove that their own texts
 * obey the same rules. A lookup goes from key to row, then through choices and markers, and
 * problems show up in the captured log. The service reads its tables at each call, so a table may
 * be filled after the service is built.
 */
#include "data/config/ConfigsLoader.h"
#include "data/localization/LocalizationDebugger.h"
#include "data/localization/LocalizationService.h"
#include "data/localization/LocalizationsConfig.h"
#include "data/localization/TextWrapper.h"
#include "data/resources/ResourceUtils.h"
#include "data/text/StringExtensions.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

#include <regex>
#include <tuple>

namespace data {
namespace {

using TextsTest = tests::EngineTest;

TEST_F(TextsTest, LooksKeysUpAndFillsTheirMarkers) {
    auto hard = tests::MakeTable<HardLocalizationsConfig>("#ok | Fine");
    LocalizationsConfig main;
    const LocalizationService texts(hard, main);
    // The main table is still empty here, so the lookup leaves a log entry instead of failing.
    // Clearing the log afterwards lets the later check for an empty log cover only the lookups
    // that should be silent.
    texts.LocalizeKey("#gift");
    EXPECT_TRUE(Logs.Contains("when LocalizationsConfig is not loaded yet"));
    Logs.Clear();

    tests::FillTable(main, R"(#ok    | Overridden
                              #gift  | %val% and %val%\n\"%who%\"
                              #blank |)");
    // The hard table wins when both tables hold the key, so the main table's Overridden is not
    // seen.
    EXPECT_EQ(texts.LocalizeKey("#ok"), "Fine");
    // Text that is not a key comes back as it is: its marker stays unfilled although a value is
    // given, and nothing is logged.
    EXPECT_EQ(texts.LocalizeKey("plain %val%", {{"%val%", "1"}}), "plain %val%");
    EXPECT_EQ(texts.LocalizeKey("#gift", {{"%val%", "3"}, {"%who%", "Wren"}}), "3 and 3\n\"Wren\"");
    EXPECT_TRUE(Logs.Entries().empty());

    // The debugger takes effect on a service that already exists, so it must come after the checks
    // for plain text. It shows keys in place of texts, in one colour for a key with a text and in
    // another for a row whose text is empty.
    SceneObject::Create("Debugger").AddComponent<LocalizationDebugger>().ShowLocKeys = true;
    EXPECT_EQ(texts.LocalizeKey("#ok"), "<color=#00FFFF>#ok</color>");
    EXPECT_EQ(texts.LocalizeKey("#blank"), "<color=#FF00FF>#blank</color>");
    EXPECT_TRUE(Logs.Contains("Has no localization for key '#blank'"));
}

TEST_F(TextsTest, ACountOfOneReadsInTheSingular) {
    LocalizationsConfig main;
    // A choice is written {marker:singular|plural}. The third row mixes one real choice with
    // braces that lack a marker, a bar or an end, and these have to stay in the text.
    tests::FillTable(main, R"(#cards  | You need %val% more {%val%:card|cards} of this %who%.
                              #once   | {%val0%:Win once|Win %val0% times}
                              #braces | {not a choice} and {%val%:one|many} {%val%:no bar} {open)");
    auto hard = tests::MakeTable<HardLocalizationsConfig>("#ok | Fine");
    const LocalizationService texts(hard, main);
    struct Case {
        const char* Key;
        std::string Value;
        const char* Text;
    };
    // Only a count of exactly one is singular: 0 and 11 take the plural, so the last digit does
    // not decide. Markup in front of the number is ignored for the choice but kept in the text.
    // Markers inside the chosen half are filled too, so #once with 3 gives "Win 3 times".
    for (const auto& [key, value, text] : std::vector<Case>{
             {"#cards", "1", "You need 1 more card of this Wren."},
             {"#cards", "2", "You need 2 more cards of this Wren."},
             {"#cards", "0", "You need 0 more cards of this Wren."},
             {"#cards", "11", "You need 11 more cards of this Wren."},
             {"#cards", "<sprite name=\"soul_icon\">1",
              "You need <sprite name=\"soul_icon\">1 more card of this Wren."},
             {"#once", "1", "Win once"},
             {"#once", "3", "Win 3 times"},
             {"#braces", "1", "{not a choice} and one {1:no bar} {open"},
         }) {
        // The row #once names its marker differently. The value for %who% is passed for every row,
        // and rows without that marker are not disturbed by it.
        const std::string marker = std::string(key) == "#once" ? "%val0%" : "%val%";
        EXPECT_EQ(texts.LocalizeKey(key, {{marker, value}, {"%who%", "Wren"}}), text) << key << " " << value;
    }
    // A choice whose marker is not given takes the plural.
    EXPECT_EQ(texts.LocalizeKey("#cards"), "You need %val% more cards of this %who%.");
}

TEST_F(TextsTest, TheGamesTextsReadRightForACountOfOne) {
    HardLocalizationsConfig hard;
    LocalizationsConfig main;
    ConfigsLoader::Load(hard);
    ConfigsLoader::Load(main);
    const LocalizationService texts(hard, main);

    // A choice that is written wrongly is shown as it stands, braces and all.
    static const std::regex marker("%[A-Za-z0-9_]+%");
    // The two tables have different types, so the list names their common base type; a bare braced
    // list of these pointers would not compile.
    for (const BaseLocalizationsConfig* table : std::initializer_list<const BaseLocalizationsConfig*>{&hard, &main}) {
        for (const auto& [key, row] : table->Data()) {
            // The counts 1 and 2 bring out both halves of every choice, so a mistake in either one
            // is found.
            for (const char* count : {"1", "2"}) {
                Replacers replacers;
                // The markers are collected from the row itself, so each one gets a value whatever
                // it is called. A brace left after that belongs to a choice that was not
                // recognised.
                for (std::sregex_iterator at(row.English.begin(), row.English.end(), marker), end; at != end; ++at)
                    replacers.emplace_back(at->str(), count);
                const std::string text = texts.LocalizeKey(key, replacers);
                EXPECT_TRUE(text.find_first_of("{}") == std::string::npos) << key << ": " << text;
            }
        }
    }

    // The texts whose counts go with a word of their own, each filled as the game fills it.
    const std::string soul = ResourceUtils::ToPriceSoulString(1, false);
    for (const auto& [key, replacers, expected] : std::vector<std::tuple<const char*, Replacers, std::string>>{
             {"#insufficient_resource_cards_descr",
              {{"%val%", soul}, {"%unit_type%", "Champion"}},
              "You need " + soul + " more card of this Champion. Summon to find it!"},
             {"#not_enough_cards_to_promote", {{"%val%", "1"}}, "You need 1 more card"},
             {"#roadmap_unit", {{"%val%", "1"}}, "1 champion card"},
             {"#quest_upgrade_champion", {{"%val0%", "1"}}, "Level up a champion once"},
             {"#premium_pass_first_line", {{"%val%", "1"}}, "<color=gold>1</color> more reward this season"},
         })
        EXPECT_EQ(texts.LocalizeKey(key, replacers), expected) << key;
}

TEST_F(TextsTest, ALabelLocalizesItselfAndKeepsItsParameters) {
    tests::UseRealTexts();
    Resources::MountText("Caption.xml", R"(<Label><Add type="TextWrapper" key="#rarity_EpicPlus"/></Label>)");
    auto& caption = Resources::LoadTemplate("Caption").Clone(nullptr).RequireComponent<TextWrapper>();
    EXPECT_EQ(caption.Text->Text(), "Epic+");

    // The parameter is set before the key and has to survive the change of key as well as
    // switching the label off and on, which must not bring back the key from the template.
    caption.SetParameter(4).SetKey("#unlock_MinBattleLevel_descr_short");
    caption.SetActive(false);
    caption.SetActive(true);
    EXPECT_EQ(caption.Text->Text(), "Stage 4");
}

TEST_F(TextsTest, DurationsShowTheirTwoLargestUnits) {
    // A unit of zero is left out, so 48 hours read "2d". At 24 and a half hours the text stays in
    // hours, because "1d" with no whole hour to follow would hide the 30 minutes.
    const std::pair<int, const char*> cases[] = {
        {25 * 3600, "1d 1h"}, {48 * 3600, "2d"}, {24 * 3600 + 1800, "24h 30m"},
        {3 * 3600, "3h"},     {3545, "59m 5s"},  {0, "0s"},
        {-90, "-30s"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(LocalizationService::GetTimeSpanString(TimeSpan::FromSeconds(seconds)), expected);
}

TEST_F(TextsTest, Quantities) {
    // Shortening cuts and does not round: 9,999,999 gives 9999k, not 10M. A share of 0.004 is 0.4
    // percent, which becomes 0 and still carries its plus sign. In the coloured delta the minus
    // stands before the icon, apart from the digits.
    const std::pair<std::string, const char*> cases[] = {
        {ToRewardQuantity(999, true), "999"},
        {ToRewardQuantity(9999, true), "9 999"},
        {ToRewardQuantity(10'000, false), " 10 000"},
        {ToRewardQuantity(9'999'999, true), "9999k"},
        {ToRewardQuantity(10'000'000, true), "10M"},
        {ToBuffPercentValue(0.25f, true), "+25"},
        {ToBuffPercentValue(-0.1f, true), "-10"},
        {ToBuffPercentValue(0.004f, true), "+0"},
        {ResourceUtils::ToResourceString(-1'234'567), "-1 234 567"},
        {ResourceUtils::GetColoredDelta(ResourceType::Gem, -1500, true, true),
         R"(<color=#00D600>-<sprite name="gem_icon">1 500</color>)"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace data
