/*
 * Checks the small language that describes when something is unlocked, and the calculator for
 * arithmetic expressions. A text is parsed once into a condition, which then reads the current
 * progress each time it is asked whether it is locked or what is missing. Faulty texts are
 * therefore refused by the parser, before any question is put to the condition. Tests that read
 * descriptions need the real texts loaded first.
 */
#include "data/unlocks/RPN.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace data {
namespace {

class UnlocksTest : public tests::EngineTest {
protected:
    static UnlockPtr Parse(std::string_view text) { return UnlocksFactory::ParseUnlock(text); }

    tests::FakeProgress Progress;
};

TEST_F(UnlocksTest, EachConditionChangesAtItsThreshold) {
    Progress->Battles.BattleLevel = 5;
    Progress->Purchases.AddLot("lot", 10, false, {});
    Progress->Tutorials.SetTutorialCompleted("intro");
    // The older session must be recorded first: it sets the start of the lifetime at 3 days, and
    // the later one sets the time away at 1.5 days.
    Progress->Player.UpdateSession(Time::UtcNow().AddDays(-3));
    Progress->Player.UpdateSession(Time::UtcNow().AddDays(-1.5));
    Progress.Ads.HasNoAds = true;

    // Each pair has an open condition, then a locked one. A minimum includes its own value and a
    // maximum excludes it: at level 5, MinBattleLevel:5 is open and MaxBattleLevel:5 is locked. An
    // empty text is open, and so is a latest registration date left blank.
    const std::pair<const char*, const char*> openAndLocked[] = {
        {"", "AlwaysLocked:1"},
        {"MinBattleLevel:5", "MinBattleLevel:6"},
        {"MaxBattleLevel:6", "MaxBattleLevel:5"},
        {"MinCastleLevel:1", "MinCastleLevel:2"},
        {"MinTownHallLevel:0", "MinTownHallLevel:1"},
        {"MinPayment:10", "MinPayment:11"},
        {"MaxPayment:11", "MaxPayment:10"},
        {"MinLifetime:3", "MinLifetime:3.1"},
        {"MaxLifetime:3.1", "MaxLifetime:3"},
        {"MinTimeOutGame:1.5", "MinTimeOutGame:1.6"},
        {"MaxTimeOutGame:1.6", "MaxTimeOutGame:1.5"},
        {"MinRegistrationDate:2027-01-01", "MinRegistrationDate:2027-01-02"},
        {"MaxRegistrationDate:", "MaxRegistrationDate:2027-01-01"},
        {"TutorCompleted:intro", "TutorCompleted:city"},
        {"HasBpPremium:0", "HasBpPremium:1"},
        {"HasNoAds:1", "HasNoAds:0"},
    };
    tests::UseRealTexts();
    for (const auto& [open, locked] : openAndLocked) {
        EXPECT_FALSE(Parse(open)->IsLocked()) << open;
        EXPECT_TRUE(Parse(locked)->IsLocked()) << locked;
        // A leftover # would be a key that was not found, and a leftover % a marker that was not
        // filled.
        EXPECT_THAT(Parse(locked)->GetDescription() + Parse(locked)->GetShortDescription(),
                    ::testing::Not(::testing::ContainsRegex("[#%]")));
    }
}

TEST_F(UnlocksTest, CombinesConditions) {
    // Y is open and N is locked.
    const std::pair<const char*, bool> cases[] = {
        {"Y, Y", true},  {"Y, N", false},    {"N|Y", true},     {"N|N", false},
        {"Y|N&N", true}, {"(Y|N)&N", false}, {"Y&(N|Y)", true}, {"((N|Y)&(Y|N))", true},
    };
    for (const auto& [pattern, isOpen] : cases) {
        const std::string text =
            strings::ReplaceAll(strings::ReplaceAll(pattern, "Y", "AlwaysLocked:0"), "N", "AlwaysLocked:1");
        EXPECT_EQ(!Parse(text)->IsLocked(), isOpen) << pattern;
    }
}

TEST_F(UnlocksTest, FollowsTheProgressAndDescribesWhatIsMissing) {
    tests::UseRealTexts();
    const UnlockPtr unlock = Parse("MinBattleLevel:5&MinLifetime:1");
    Progress->Player.UpdateSession(Time::UtcNow());
    // The description names the first condition still missing, so it moves on to the lifetime once
    // level 5 is reached. When nothing is missing it falls back to the first condition.
    EXPECT_EQ(unlock->GetShortDescription(), "Stage 5");
    Progress->Battles.BattleLevel = 5;
    EXPECT_EQ(unlock->GetShortDescription(), "After 1.0 days");
    SleepHours(24);
    EXPECT_FALSE(unlock->IsLocked());
    EXPECT_EQ(unlock->GetShortDescription(), "Stage 5");
}

TEST_F(UnlocksTest, RefusesFaultyTextsWhenTheyAreParsed) {
    // The faults are a name in the wrong case, a missing value, a value that is not a number, a
    // bracket without its partner on either side, and an operator with nothing before it.
    for (const char* text :
         {"minBattleLevel:5", "MinBattleLevel", "MinBattleLevel:x", "(HasNoAds:1|HasNoAds:0&HasNoAds:1",
          "HasNoAds:1|HasNoAds:0)&HasNoAds:1", "|HasNoAds:0&HasNoAds:1"})
        EXPECT_THROW(Parse(text), Error) << text;
}

TEST(RPNTest, Calculates) {
    // Powers come before products, so 2^3*2 is 8*2. Subtraction runs from the left: 7-2-1 is 4,
    // not 6. A comma is a decimal point, and a closing equals sign is ignored.
    const std::pair<const char*, double> cases[] = {
        {"2^3*2", 16}, {"50%", 0.5}, {"1,5+1", 2.5}, {"7-2-1", 4}, {"1+2*3 =", 7}, {"(1+2)/4", 0.75},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_DOUBLE_EQ(RPN::Calculate(expression), expected) << expression;
}

} // namespace
} // namespace data
