#include "services/storage/ProgressParser.h"

#include "battle/frame/tables/LevelsConfig.h"
#include "data/config/JsonUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "services/progress/PlayerProgress.h"
#include "services/progress/SavedRange.h"

namespace services {
namespace {

/// The tree without its members and elements that hold nothing: none, or an empty record or list. A section read from
/// a text that names it reads its maps as empty where a new one has none, and that holds no more of a game.
nlohmann::json WithoutEmpties(nlohmann::json tree) {
    const auto isEmpty = [](const nlohmann::json& node) {
        return node.is_null() || ((node.is_object() || node.is_array()) && node.empty());
    };
    if (tree.is_object()) {
        for (auto member = tree.begin(); member != tree.end();) {
            *member = WithoutEmpties(std::move(*member));
            member = isEmpty(*member) ? tree.erase(member) : std::next(member);
        }
    } else if (tree.is_array()) {
        for (nlohmann::json& element : tree)
            element = WithoutEmpties(std::move(element));
    }
    return tree;
}

} // namespace

std::unique_ptr<PlayerProgress> ProgressParser::Parse(const StoredValues& values, const std::string& key) const {
    std::unique_ptr<PlayerProgress> progress = TryParse(values.GetOr(key));
    if (!progress)
        Fail(DamagedText);
    return progress;
}

std::unique_ptr<PlayerProgress> ProgressParser::TryParse(const std::string& text, std::string* failure,
                                                         std::vector<std::string>* lost, bool isTold) const {
    SavedRange::Reading reading(isTold);
    std::optional<PlayerProgress> read = FromJson(text, reading.Context(), failure);
    if (!read)
        return nullptr;
    auto progress = std::make_unique<PlayerProgress>(std::move(*read));
    // A progress that kept no time of its own, from an older version or with a record that could not be read, goes on
    // from no earlier than what it holds: the game's time must not take back the times of what has happened.
    const std::optional<DateTime> held = progress->LatestMomentHeld();
    if (!progress->Core.Clock.LatestShown() && held && KeptTime::CanBeShown(*held))
        static_cast<KeptTime&>(progress->Core.Clock) = KeptTime(*held, "", {});
    Repair(*progress);
    if (isTold)
        reading.ReportTheRest();
    if (lost)
        *lost = reading.Lost();
    return progress;
}

Verdict ProgressParser::Judge(const std::string& text, std::unique_ptr<PlayerProgress>& progress, bool isLookOnly,
                              bool isGameWeighed) const {
    std::string failure;
    std::vector<std::string> lost;
    progress = TryParse(text, &failure, &lost, !isLookOnly);
    if (!progress)
        return {Verdict::Kind::Unsound,
                failure.empty() ? "it holds no progress" : fmt::format("it cannot be read, as {0}", failure)};
    if ((!isLookOnly || isGameWeighed) && MakesANewGame(*progress))
        return {Verdict::Kind::Empty, "it holds nothing of a game"};
    // Two copies of one game, one saved later than the other, began at the same moment. One that names no moment
    // tells nothing of which game it holds.
    const DateTime began = progress->Player.RegistrationDate;
    std::string game = began == DateTime() ? std::string() : ToJsonText(began);
    // A copy is outside input: a time beyond what the installation has reached, as of a store put back with a moment
    // that no game here showed, tells nothing of which of two saves is the earlier.
    const std::optional<DateTime> saved = progress->Core.Clock.LatestShown();
    std::optional<DateTime> time = saved;
    if (time && *time > _timeService.UtcNow())
        time.reset();
    if (lost.empty())
        return {.Game = std::move(game), .Time = time, .TimeAsSaved = saved};
    // A few places say what was lost; a damage that spreads over thousands of entries needs no list of them all.
    constexpr size_t MostNamed = 3;
    const std::string places =
        lost.size() <= MostNamed
            ? fmt::format("{0}", fmt::join(lost, ", "))
            : fmt::format("{0} and {1} more", fmt::join(lost.begin(), lost.begin() + MostNamed, ", "),
                          lost.size() - MostNamed);
    return {Verdict::Kind::Sound,
            fmt::format("its reading leaves out, or brings into range, what it held of {0}", places),
            std::move(lost),
            std::move(game),
            time,
            saved};
}

bool ProgressParser::MakesANewGame(const PlayerProgress& progress) const {
    // Whatever the text held, if nothing of it is left once read and repaired, it is a new game. The repair dates
    // what it makes by the game's time, which moves on between two readings of the clock, and a text may bring dates
    // of its own, which its time then goes on from: either way they only time the quests to come and hold nothing of
    // a game, so the fresh one takes this one's. The fresh one is made without a reading of its own, which would
    // forget what the reading of this one left for the repairs still to come.
    PlayerProgress fresh;
    fresh.Core = progress.Core;
    fresh.Quests.DailyQuestsStartsTime = progress.Quests.DailyQuestsStartsTime;
    fresh.Quests.WeeklyQuestsStartsTime = progress.Quests.WeeklyQuestsStartsTime;
    Repair(fresh, progress.Core.LastQuestSimulationTime);
    return WithoutEmpties(nlohmann::json::parse(ToJsonText(progress))) ==
           WithoutEmpties(nlohmann::json::parse(ToJsonText(fresh)));
}

std::optional<PlayerProgress> ProgressParser::FromJson(const std::string& text, const ReadContext& context,
                                                       std::string* failure) {
    if (text.empty())
        return PlayerProgress{};
    if (failure)
        return data::JsonUtils::ToDeserialized<PlayerProgress>(text, context, *failure);
    return data::JsonUtils::ToDeserialized<PlayerProgress>(text, context);
}

void ProgressParser::Repair(PlayerProgress& progress) const {
    // The game's time that this copy would go on from, were it taken.
    Repair(progress, _timeService.ResumedNow(progress.Core.Clock));
}

void ProgressParser::Repair(PlayerProgress& progress, DateTime now) const {
    progress.Repair(now);

    // The tables begin at level 1 and end at their last key.
    PlayerSaveData& player = progress.Player;
    SavedRange::AtLeast(player.PlayerLevel, 1, "Player.PlayerLevel");
    SavedRange::Bound(player.CastleLevel, 1, _castleConfig.GetLastKey(), "Player.CastleLevel");
    SavedRange::Bound(player.ArchersLevel, 1, _archersConstants.ArcherUpgradeCost().GetLastKey(),
                      "Player.ArchersLevel");
    // Winning the last level stores the one after it, which plays as the last.
    int& battleLevel = progress.Battles.BattleLevel;
    SavedRange::Bound(battleLevel, 1, _levelConfig.GetLastKey() + 1, "Battles.BattleLevel");
    battleLevel = std::min(battleLevel, _levelConfig.GetLastKey());

    progress.Champions.Repair([this](int id) {
        const meta::ChampionData* champion = _championsConfig.Find(id);
        return champion && champion->CanBuy ? std::optional(champion->BaseRarity) : std::nullopt;
    });
    const std::vector<meta::UnitRarity> rarities = _raritiesConfig.Data().Keys();
    progress.Champions.RepairRanges(rarities);
    progress.BattleSkills.RepairRanges(rarities);
    progress.Turrets.RepairRanges();
    progress.Resources.RepairRanges();
    progress.RuneStones.RepairRanges(meta::RuneStoneUtils::FormsCount);
    progress.City.RepairRanges([this](meta::BuildingType type) { return HighestLevel(type); });
    progress.Settings.RepairRanges();
    progress.Battles.RepairRanges();
    progress.Ads.RepairRanges();
    progress.BattlePass.RepairRanges();
    // A table that holds no rows was not loaded, and tells nothing of which ids are gone.
    const auto knownIn = [](const auto& table) {
        return [&table](int id) { return table.Data().empty() || table.Find(id) != nullptr; };
    };
    progress.Quests.DropUnknown(knownIn(_questsConfig), knownIn(_chestsConfig));
    progress.Quests.RepairRanges();
    progress.Purchases.RepairRanges();
    progress.Summons.RepairRanges();
    progress.Offers.RepairRanges();
    progress.DailyLots.RepairRanges();
}

std::optional<int> ProgressParser::HighestLevel(meta::BuildingType type) const {
    // A building rises while each of its prices has a level for it; one without prices has no highest level.
    const meta::BuildingData* building = _buildingsConfig.Find(type);
    if (!building || building->UpgradeCost.empty())
        return std::nullopt;
    int highest = std::numeric_limits<int>::max();
    for (const data::ResourceData& price : building->UpgradeCost)
        highest = std::min(highest, price.Amount.GetLastKey());
    return highest;
}

} // namespace services
