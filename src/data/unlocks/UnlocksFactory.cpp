/*
 * Turns the text of an unlock condition into an object that tests the player's present state.
 * ParseUnlock hands a text with a separator to CreateComposite, which cuts it up and passes each
 * piece to CreateUnlock; other non-empty texts go there directly. CreateUnlock looks the name up
 * in a table of functions that parse the value once and return a closure for later tests. Closures
 * that look at the player refer to the factory's services, so those must outlive the conditions.
 */
#include "data/unlocks/UnlocksFactory.h"

#include "data/config/ParseUtils.h"
#include "data/unlocks/Unlocks.h"
#include "engine/core/NumberFormat.h"
#include "framework/time/ITimeService.h"
#include "services/ads/IAdsService.h"
#include "services/progress/PlayerProgress.h"

namespace data {
namespace {

constexpr std::string_view CompositeOperators = "&|()";

/// What conditions look at. The progress is fetched at each test, because tables load before it does.
struct Player {
    services::ISaveLoadService& Saves;
    ITimeService& Clock;
    services::IAdsService& Ads;

    const services::PlayerProgress& Progress() const { return Saves.Progress(); }
};

int BattleLevel(const Player& player) {
    return player.Progress().Battles.BattleLevel;
}

int CastleLevel(const Player& player) {
    return player.Progress().Player.CastleLevel;
}

// A town hall without a level counts as 0, so a minimum of 1 stays locked until there is one.
int TownHallLevel(const Player& player) {
    return player.Progress().City.TryGetBuildingLevel(meta::BuildingType::TownHall).value_or(0);
}

int Payment(const Player& player) {
    return player.Progress().Purchases.TotalSpendCurrency();
}

DateTime RegistrationDate(const Player& player) {
    return player.Progress().Player.RegistrationDate;
}

// The float result matters: it makes ParseThreshold read the condition's value as a number of
// days.
float LifetimeInDays(const Player& player) {
    return static_cast<float>((player.Clock.UtcNow() - RegistrationDate(player)).TotalDays());
}

float DaysOutOfGame(const Player& player) {
    return static_cast<float>(player.Progress().Player.GetTimeSinceLastSession().TotalDays());
}

bool HasBpPremium(const Player& player) {
    return player.Progress().BattlePass.PassType() == meta::BattlePassType::Premium;
}

bool HasNoAds(const Player& player) {
    return player.Ads.IsNoAdsActive();
}

/// The threshold of a condition, and how its description shows it.
template <class T>
std::pair<T, std::string> ParseThreshold(const std::string& text) {
    // The measure's return type picks the branch. Whatever is neither int nor float is read as a
    // date, so a measure of a new type needs a branch of its own.
    if constexpr (std::is_same_v<T, int>) {
        const int number = ParseUtils::StringToInt(text);
        return {number, std::to_string(number)};
    } else if constexpr (std::is_same_v<T, float>) {
        const float days = ParseUtils::StringToFloat(text);
        // The rounded text is for the description alone; the test compares the parsed number
        // itself.
        return {days, FormatNumber(days, "0.0")};
    } else {
        const DateTime date = ParseUtils::ParseDateTime(text, DateTime::MaxValue());
        // The description shows the day only, padded with zeros, as in 2024-03-05, while the test
        // compares the whole DateTime.
        return {date, fmt::format("{0:04}-{1:02}-{2:02}", date.Year(), date.Month(), date.Day())};
    }
}

struct Test {
    std::function<bool()> IsLocked;
    Replacers DescriptionReplacers;
};

// Locked while the measure is below the threshold, so reaching it opens the condition:
// "MinBattleLevel:5" is locked at 4 and open at 5. The closure copies Player, which copies just
// its references.
template <auto Measure>
Test Min(const Player& player, const std::string& value) {
    const auto threshold = ParseThreshold<decltype(Measure(player))>(value);
    return {[player, least = threshold.first] { return Measure(player) < least; },
            {{LocalizationService::ValueMarker, threshold.second}}};
}

// The exact opposite of Min, so the threshold itself is already locked: "MaxBattleLevel:5" is open
// at 4 and locked at 5. The replacers stay those of Min.
template <auto Measure>
Test Max(const Player& player, const std::string& value) {
    Test test = Min<Measure>(player, value);
    test.IsLocked = std::not_fn(test.IsLocked);
    return test;
}

// The value is the wanted state of the flag, so a value that parses to false opens the condition
// while the flag is off.
template <auto Flag>
Test Has(const Player& player, const std::string& value) {
    return {[player, wanted = ParseUtils::StringToBool(value)] { return Flag(player) != wanted; }};
}

// The value decides here, not the name: one that parses to false gives a condition that is open
// for good.
Test AlwaysLocked(const Player&, const std::string& value) {
    return {[isLocked = ParseUtils::StringToBool(value)] { return isLocked; }};
}

Test TutorCompleted(const Player& player, const std::string& name) {
    return {[player, name] { return !player.Progress().Tutorials.IsTutorialCompleted(name); },
            {{LocalizationService::ValueMarker, name}}};
}

struct Creator {
    std::string_view Name;
    Test (*Create)(const Player& player, const std::string& value);
};

// The name is both what CreateUnlock searches for and what SimpleUnlock builds its text keys from,
// so renaming an entry affects the data tables and the localization alike.
constexpr Creator Creators[] = {
    {"MinBattleLevel", Min<BattleLevel>},
    {"MaxBattleLevel", Max<BattleLevel>},
    {"MinCastleLevel", Min<CastleLevel>},
    {"AlwaysLocked", AlwaysLocked},
    {"TutorCompleted", TutorCompleted},
    {"MinTownHallLevel", Min<TownHallLevel>},
    {"MinPayment", Min<Payment>},
    {"MaxPayment", Max<Payment>},
    {"MinLifetime", Min<LifetimeInDays>},
    {"MaxLifetime", Max<LifetimeInDays>},
    {"MinTimeOutGame", Min<DaysOutOfGame>},
    {"MaxTimeOutGame", Max<DaysOutOfGame>},
    {"MinRegistrationDate", Min<RegistrationDate>},
    {"MaxRegistrationDate", Max<RegistrationDate>},
    {"HasBpPremium", Has<HasBpPremium>},
    {"HasNoAds", Has<HasNoAds>},
};

} // namespace

UnlocksFactory::UnlocksFactory(services::ISaveLoadService& saves, ITimeService& time, services::IAdsService& ads)
    : _saves(saves), _time(time), _ads(ads) {}

void UnlocksFactory::SetInstance(UnlocksFactory& factory) {
    Hooks::Set(factory);
}

UnlockPtr UnlocksFactory::ParseUnlock(std::string_view text) {
    // This returns before the factory is fetched, so an empty text does not depend on SetInstance.
    if (text.empty())
        return std::make_shared<Empty>();
    const UnlocksFactory& factory = Hooks::Get<UnlocksFactory>();
    return text.find_first_of(",&|") != text.npos ? factory.CreateComposite(text) : factory.CreateUnlock(text);
}

UnlockPtr UnlocksFactory::CreateUnlock(std::string_view text) const {
    const std::vector<std::string> parts = ParseUtils::StringToParts(text, 2);
    const Creator* creator = std::ranges::find(Creators, parts[0], &Creator::Name);
    // An unknown name leaves the pointer past the end of the table, so it has to stop here, before
    // the entry is used.
    if (creator == std::end(Creators))
        Fail("There is no unlock condition '{0}'", parts[0]);
    Test test = creator->Create({_saves, _time, _ads}, parts[1]);
    return std::make_shared<SimpleUnlock>(parts[0], std::move(test.IsLocked), std::move(test.DescriptionReplacers));
}

// Cuts the text into conditions and the operator runs around them, keeping one run more than
// conditions. With A, B and C for conditions, "A&(B|C)" gives the runs "", "&(", "|" and ")".
// Whether the whole is well formed is left to CompositeUnlock.
UnlockPtr UnlocksFactory::CreateComposite(std::string_view text) const {
    const std::string cleaned = strings::ReplaceAll(strings::ReplaceAll(text, ",", "&"), " ", "");
    std::string_view rest = cleaned;
    const auto takeUpTo = [&rest](size_t end) {
        // At the last piece the search finds nothing and `end` is npos; substr then takes all that
        // is left, which is why the prefix is removed by the run's own size.
        const std::string_view run = rest.substr(0, end);
        rest.remove_prefix(run.size());
        return std::string(run);
    };

    std::vector<UnlockPtr> conditions;
    // The first run is kept even when it is empty, so that each run stays in line with the
    // condition after it.
    std::vector<std::string> operands{takeUpTo(rest.find_first_not_of(CompositeOperators))};
    // The rest starts with a condition at each pass, so every pass consumes something and the loop
    // ends.
    while (!rest.empty()) {
        conditions.push_back(CreateUnlock(takeUpTo(rest.find_first_of(CompositeOperators))));
        operands.push_back(takeUpTo(rest.find_first_not_of(CompositeOperators)));
    }
    return std::make_shared<CompositeUnlock>(std::move(conditions), std::move(operands));
}

} // namespace data
