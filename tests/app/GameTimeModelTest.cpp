#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "data/rewards/ApplyRewardService.h"
#include "data/rewards/RewardClaimer.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"
#include "framework/time/EngineTimeService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/GoldMiner.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "services/progress/PlayerProgress.h"
#include "services/progress/SaveLoadService.h"
#include "services/storage/ProgressParser.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "ui/rewards/IClaimRewardWindowService.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>

namespace tests {
namespace {

using data::ResourceType;
using engine::DateTime;
using engine::TimeSpan;

constexpr int Sequences = 2500;
constexpr int MovesPerSequence = 12;
constexpr int64_t EnergyPeriodMinutes = 5;
constexpr int64_t RaidPeriodMinutes = 60;
constexpr int EnergyCap = 40;
constexpr int RaidCap = 3;
constexpr int MineGoldPerMinute = 10;
constexpr int64_t GameDayShiftHours = 3;
constexpr int64_t FirstGiftDelayHours = 20;
constexpr int NoviceGifts = 3;
constexpr const char* FreeLot = "free_scroll";

/// The seed of a failure repeats it: GAME_TIME_SEED=N.
uint64_t ChooseSeed() {
    if (const char* given = std::getenv("GAME_TIME_SEED"))
        return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

/// The machine's store of the progress, which outlives the runs of the game: a start reads what the last run wrote.
class DeviceStore final : public services::ISaveLoadProvider {
public:
    std::string ProgressKey() const override { return "progress"; }
    services::StoredValues LoadLocalProgress() override {
        services::StoredValues values;
        if (!Document.empty())
            values.Add(ProgressKey(), Document);
        return values;
    }
    engine::Task<services::StoredValues> Load(services::ProgressCheck judge) override {
        if (!Document.empty() && judge(Document).Is == engine::Verdict::Kind::Unsound)
            engine::Fail("The stored progress cannot be read");
        co_return LoadLocalProgress();
    }
    engine::Task<services::StoredValues> LoadCloudProgress() override { co_return LoadLocalProgress(); }
    engine::Task<bool> Save(services::StoredValues values) override {
        // Once a copy from the cloud has been chosen, the running game's saves are dropped.
        if (!IsClosed)
            Document = values.at(ProgressKey());
        co_return true;
    }
    engine::Task<> DeleteProgress() override {
        Document.clear();
        co_return;
    }

    std::string Document;
    bool IsClosed = false;
};

/// The installation's own record of the game's time, which outlives the runs as the store does.
class InstallationRecord final : public engine::ITimeRecord {
public:
    std::optional<std::string> Read() const override { return Text; }
    void Write(const std::string& text) override { Text = text; }

    std::optional<std::string> Text;
};

/// Granted rewards are shown by a window of the menu, which these runs do not make.
class NoWindow final : public ui::IClaimRewardWindowService {
public:
    void Show(const data::RewardList& /*rewards*/, const std::optional<std::string>& /*customTitle*/) override {}
};

/// The tables, which stay the same over all the runs.
struct Tables {
    data::CommonConstantsConfig Constants;
    battle::StaticDataService Presets;
    meta::BuildingsConfig Buildings;
    meta::CastleConfig Castle;
    meta::ArcherConstantsConfig Archers;
    battle::LevelsConfig Levels;
    meta::ChampionsConfig Champions;
    meta::UnitRaritiesConfig Rarities;
    meta::SlotsConfig Slots;
    battle::BattleSkillsConfig Skills;
    meta::RuneStoneBuffsConfig Buffs;
    meta::DailyRewardsConfig Gifts;
    meta::DailyLotsConfig Lots;
    /// Left empty, and an empty table drops nothing from a save that is read.
    meta::QuestsConfig Quests;
    meta::ChestsConfig Chests;
};

/// What a start does before it makes the features: the game day is set, then the progress is read from the store and
/// the game's time goes on from what it kept.
struct LoadedProgress {
    LoadedProgress(Tables& tables, DeviceStore& store)
        : Parser{tables.Castle, tables.Archers, tables.Levels, tables.Champions, tables.Rarities, tables.Buildings,
                 tables.Quests, tables.Chests,  Time},
          Saves{Logger, Parser, store, Time} {
        Time.Init(tables.Constants.ShiftOfGameDayStart());
        engine::Task<> loading = Saves.LoadProgress();
        if (!loading.IsDone())
            engine::Fail("The store answers at once, so the progress loads at once");
        loading.Result();
        services::BaseSaveData::SetSaveAction(Saves);
    }
    ~LoadedProgress() { engine::Hooks::Forget(&Saves); }

    framework::EngineTimeService Time;
    services::SaveReasonLogger Logger;
    services::ProgressParser Parser;
    services::SaveLoadService Saves;
};

/// One run of the game: the services that count time, over the progress that the start read.
struct GameRun {
    GameRun(Tables& tables, DeviceStore& store)
        : Start{tables, store},
          Wallet{Start.Saves, Start.Time},
          Maxes{tables.Constants, Start.Saves},
          Restorer{Wallet, tables.Constants, Start.Time, Start.Saves},
          Miner{tables.Presets, Start.Saves, tables.Buildings, Start.Time},
          Champions{tables.Champions, tables.Constants, tables.Slots, Start.Saves},
          Skills{tables.Skills, tables.Constants, Start.Saves, tables.Slots},
          Runes{Start.Saves, tables.Buffs},
          RuneGenerator{tables.Buffs},
          Generator{Champions, Skills, RuneGenerator},
          Applier{Wallet, Start.Saves, Champions, Skills, Start.Time, Runes},
          Claimer{Applier, Generator},
          Novice{tables.Gifts, Start.Saves, tables.Constants, Start.Time, Claimer},
          Lots{tables.Lots, Start.Saves, tables.Constants, Start.Time, Generator} {
        data::InitDefaultResourceService(tables.Constants, Start.Time, Start.Saves).InitDefaultResources();
        Maxes.InitResourceMaxes();
        Progress().Player.UpdateSession(Start.Time.UtcNow());
    }

    services::PlayerProgress& Progress() const { return Start.Saves.Progress(); }

    /// What the running game does within seconds of any moment: the restore's check, the menu's mining, and a
    /// player who takes every gift as soon as it is offered, with the bank open on its daily lots.
    void Look() {
        Restorer.TryRestoreResources();
        Miner.Simulate();
        for (int claims = 0; claims < NoviceGifts && Novice.HasActiveReward() && Novice.CanClaim(); ++claims)
            Novice.ClaimRewards();
        // As the bank's page does on its timer.
        if (Lots.ShouldRefreshOnNewDay()) {
            Lots.RefreshRewardsOnNewGameDay();
            Lots.UpdateNextGameDayRefreshDate();
        }
        if (Lots.CanClaimFreeReward()) {
            const data::RewardList rewards = Lots.GeneratedLots().at(FreeLot);
            Lots.SetBought(FreeLot);
            Claimer.ClaimOnly(rewards, services::SaveReason::PurchaseLot);
        }
    }

    /// The quit writes what is pending, with the game's time, into the store.
    void Quit() { Start.Saves.Dispose(); }

    LoadedProgress Start;
    data::ResourceService Wallet;
    data::MaxResourceService Maxes;
    data::RestoreResourceService Restorer;
    meta::GoldMiner Miner;
    meta::ChampionService Champions;
    meta::BattleSkillService Skills;
    meta::RuneStonesService Runes;
    meta::RuneStoneRewardGenerator RuneGenerator;
    meta::RandomRewardGenerator Generator;
    data::ApplyRewardService Applier;
    data::RewardClaimer Claimer;
    meta::NoviceRewardsService Novice;
    meta::DailyLotsService Lots;
};

/// What the player should have, from real time alone. Restores follow their rule: every look credits the whole periods
/// since the last restore, and a full bar or a restore starts the period again.
struct Model {
    struct Bar {
        int Amount = 0;
        int Cap = 0;
        TimeSpan Period;
        DateTime LastRestore;

        void Look(DateTime now) {
            if (Amount >= Cap) {
                LastRestore = now;
                return;
            }
            const int64_t periods = (now - LastRestore).Ticks / Period.Ticks;
            if (periods < 1)
                return;
            Amount = static_cast<int>(std::min<int64_t>(Cap, Amount + periods));
            LastRestore = now;
        }
    };

    void Look() {
        Energy.Look(GameTime);
        Raids.Look(GameTime);
        // Every game day on which the bank is seen offers one free lot, however many days passed before it.
        if (!LotDay || GameDay() != *LotDay) {
            LotDay = GameDay();
            ++FreeLots;
        }
    }

    /// Whole steps of the mine dug since its claim, at most those of one claim interval.
    int64_t MineSteps(TimeSpan step, int64_t claimSteps) const {
        return std::min(claimSteps, (GameTime - MineStart).Ticks / step.Ticks);
    }

    DateTime GameDay() const {
        const TimeSpan shift = TimeSpan::FromHours(GameDayShiftHours);
        return (GameTime - shift).Date() + shift;
    }

    /// The wait for the first gift, after which every gift can be taken at once.
    TimeSpan FirstGiftIn() const { return Registered + TimeSpan::FromHours(FirstGiftDelayHours) - GameTime; }
    int NoviceGiftsTaken() const { return FirstGiftIn() <= TimeSpan() ? NoviceGifts : 0; }

    DateTime GameTime;
    DateTime MineStart;
    DateTime Registered;
    std::optional<DateTime> LotDay;
    int FreeLots = 0;
    Bar Energy;
    Bar Raids;
};

class GameTimeModelTest : public EngineTest {
protected:
    GameTimeModelTest() {
        UseLevelTables("energy | 1 | 40\nmine_income | 1 | 10\ncost | 1 | 1");
        FillTable(Game.Constants, fmt::format(R"(
            resource_start_amounts             | Gold:0,Gem:0,Scroll:0,BattleEnergy:0,FastRaid:0
            resource_max_limits                | FastRaid:3
            battle_energy_limit_partlinear     | energy
            resource_restore_cooldowns_minutes | BattleEnergy:5,FastRaid:60
            resource_restore_amounts           | BattleEnergy:1,FastRaid:1
            shift_of_game_day_start_hours      | {0}
            first_novice_reward_delay_hours    | {1}
            daily_lot_refresh_cooldown_hours   | 6)",
                                              GameDayShiftHours, FirstGiftDelayHours));
        FillTable(Game.Buildings,
                  "GoldMine | #name | #info | GoldMine | BackgroundHills | 1 | Gold:mine_income | mine_income "
                  "| {\"Characteristic\":\"mine_income\"}");
        FillTable(Game.Castle, "1 | 1 | 1 | 1 | 1 | 1 | 1");
        FillTable(Game.Archers, "archer_upgrade_cost | cost");
        FillTable(Game.Levels, "1 | 1 | 1 | 1 | Resource:1:Gem | Resource:1:Gem | Resource:1:Gem | 1 | Meadow");
        // Taken in table order, whatever their day numbers say.
        FillTable(Game.Gifts, R"(Novice | 3 | Resource:1:Gem
                                 Novice | 1 | Resource:1:Gem
                                 Novice | 2 | Resource:1:Gem)");
        FillTable(Game.Lots, fmt::format("{0} | Free | Resource:1:Scroll | 1 | 1 | | ", FreeLot));
        Game.Presets.LoadAll();
        engine::Hooks::Set<ui::IClaimRewardWindowService>(Window);
        engine::Platform::Install<engine::ITimeRecord>(Record);
    }
    ~GameTimeModelTest() override { engine::Hooks::Forget(&Window); }

    /// The next start reads the progress as the quit stored it.
    void Quit() {
        Current->Quit();
        Current.reset();
        Clocks->EndRun();
    }

    void Start() {
        Clocks->BeginRun();
        Current.emplace(Game, Store);
    }

    int Amount(ResourceType type) const { return Current->Wallet.GetAmount(type); }
    services::PlayerProgress& Progress() const { return Current->Progress(); }

    Tables Game;
    DeviceStore Store;
    const std::shared_ptr<InstallationRecord> Record = std::make_shared<InstallationRecord>();
    NoWindow Window;
    std::optional<GameRun> Current;
};

/// A copy of the progress that the cloud holds, with what the player had when it was kept.
struct CloudCopy {
    std::string Document;
    Model Kept;
};

/// The moment that a stored progress kept, none in one without a record.
std::optional<DateTime> KeptMoment(const std::string& document) {
    const engine::Json kept = engine::json::Parse(document).at("Core").value("Clock", engine::Json::object());
    if (!kept.contains("_latestSeen"))
        return std::nullopt;
    DateTime moment;
    engine::ReadValue(kept.at("_latestSeen"), moment);
    return moment;
}

/// The copy with the clock record that another machine would have kept, or with none, as an older version kept.
std::string WithClock(const std::string& document, const std::optional<DateTime>& moment) {
    engine::Json progress = engine::json::Parse(document);
    if (moment)
        progress["Core"]["Clock"] = {{"_latestSeen", moment->ToIso()},
                                     {"_bootId", "another machine"},
                                     {"_bootClock", TimeSpan::FromHours(1000).Ticks}};
    else
        progress["Core"].erase("Clock");
    return engine::json::Dump(progress);
}

/// A stored progress read as it stands, before a start makes anything of it.
services::PlayerProgress AsStored(const std::string& document) {
    services::PlayerProgress progress;
    engine::FromJsonText(document, progress);
    return progress;
}

/// The copy without a record, one of whose dates has been set to `moment`: a session's end in an older version, kept
/// on a device whose clock ran ahead of this game's time or behind it.
std::string WithoutClockHolding(const std::string& document, DateTime moment) {
    engine::Json progress = engine::json::Parse(WithClock(document, std::nullopt));
    progress["Core"]["LastQuestSimulationTime"] = moment.ToIso();
    return engine::json::Dump(progress);
}

TEST_F(GameTimeModelTest, TheGamesTimeFollowsRealTimeAndPaysNoMoreAndNoLessThanItAllows) {
    const uint64_t seed = ChooseSeed();
    std::cout << "GAME_TIME_SEED=" << seed << "\n";
    SCOPED_TRACE(testing::Message() << "GAME_TIME_SEED=" << seed);
    std::mt19937_64 random(seed);
    const auto below = [&](int64_t limit) { return static_cast<int64_t>(random() % static_cast<uint64_t>(limit)); };
    // Lengths that cross the periods, the mine's interval and the days, up to a few weeks.
    const auto someHours = [&] {
        constexpr std::array Scales{0.01, 0.1, 1.0, 10.0, 100.0, 700.0};
        return Scales.at(static_cast<size_t>(below(std::ssize(Scales)))) * static_cast<double>(below(1000)) / 1000;
    };

    const battle::GoldMinerPreset& mine = Game.Presets.GoldMinerPreset();
    const TimeSpan step = TimeSpan::FromSeconds(mine.GainTickInterval);
    const auto claimSteps = static_cast<int64_t>(mine.ClaimInterval / mine.GainTickInterval);
    const float goldPerStep = MineGoldPerMinute / 60.0F * mine.GainTickInterval;

    // Records that are damaged or absurd, each read as none.
    constexpr std::array Damaged{"", "{\"_latestSeen\":", "[1]",
                                 R"({"_latestSeen":"9999-01-01T00:00:00Z","_bootId":"","_bootClock":0})",
                                 R"({"_latestSeen":"2027-01-04T12:00:00Z","_bootClock":-1})"};
    // The player may set the device clock ahead of the game's time before a start, which pays only where the start
    // believes it.
    const auto maySetClockAhead = [&](std::string& moves, DateTime gameTime) {
        if (below(2) != 0)
            return;
        const double hours = someHours();
        Clocks->SetDeviceClockBy(gameTime - Clocks->UtcNow() + TimeSpan::FromHours(hours));
        moves += fmt::format(" clock {0} h ahead,", hours);
    };

    Start();
    std::optional<CloudCopy> cloud;
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        std::string moves;
        SCOPED_TRACE(testing::Message() << "sequence " << sequence);

        // Each sequence starts with empty bars, a mine just claimed, a player just registered and a bank not yet seen.
        Progress().City.AddBuilding(meta::BuildingType::GoldMine);
        for (const ResourceType type :
             {ResourceType::BattleEnergy, ResourceType::FastRaid, ResourceType::Gem, ResourceType::Scroll})
            Current->Wallet.AddResource(type, -Amount(type), services::SaveReason::Util_Cheated);
        Current->Miner.OnGoldClaimed();
        Model model;
        model.GameTime = Current->Start.Time.UtcNow();
        model.MineStart = model.GameTime;
        model.Registered = model.GameTime;
        model.Energy = {0, EnergyCap, TimeSpan::FromMinutes(EnergyPeriodMinutes), model.GameTime};
        model.Raids = {0, RaidCap, TimeSpan::FromMinutes(RaidPeriodMinutes), model.GameTime};
        Progress().Resources.SetLastRestoreDate(ResourceType::BattleEnergy, model.GameTime);
        Progress().Resources.SetLastRestoreDate(ResourceType::FastRaid, model.GameTime);
        Progress().Player.RegistrationDate = model.GameTime;
        Progress().DailyRewards = {};
        Progress().DailyLots = {};
        TimeSpan real = Clocks->RealTime();

        for (int move = 0; move < MovesPerSequence; ++move) {
            // A copy that the next start takes up: what the player had when it was kept, and its text.
            std::optional<Model> adopted;
            std::string adoptedDocument;
            const auto keepInCloud = [&] {
                if (below(2) == 0)
                    cloud = CloudCopy{Store.Document, model};
            };
            // The copy as this installation kept it, on this boot or an earlier one; as another machine kept it, a
            // while before or after; or with no record, as an older version kept it. A copy whose record lies behind
            // the dates that it holds is no machine's own, and is left out where nothing else tells the time.
            const auto chooseCopy = [&](bool mayLagItsDates) {
                std::string document = cloud->Document;
                const DateTime kept = *KeptMoment(document);
                switch (below(4)) {
                case 0: moves += " (as kept)"; break;
                case 1: {
                    const double hours = (below(2) == 0 && mayLagItsDates ? -1 : 1) * someHours();
                    document = WithClock(document, kept + TimeSpan::FromHours(hours));
                    moves += fmt::format(" (another machine's, {0} h later)", hours);
                    break;
                }
                case 2: {
                    // Its dates run ahead of this game's time, or behind it.
                    const double hours = (below(2) == 0 ? -1 : 1) * someHours();
                    document = WithoutClockHolding(document, model.GameTime + TimeSpan::FromHours(hours));
                    moves += fmt::format(" (without a record, holding a date {0} h from the game's time)", hours);
                    break;
                }
                default:
                    document = WithClock(document, std::nullopt);
                    moves += " (without a record)";
                    break;
                }
                adopted = cloud->Kept;
                adoptedDocument = document;
                return document;
            };
            // Set where the start had no record of its own to go on from, so that it takes the copy's time as it is.
            bool recordLost = false;
            switch (below(10)) {
            case 0: {
                // Frames, each of up to a few minutes.
                const int64_t frames = 1 + below(3);
                for (int64_t frame = 0; frame < frames; ++frame)
                    TheEngine.RunFrame(static_cast<float>(someHours() * 3600 / 100 + 0.001));
                moves += " wait";
                break;
            }
            case 1: {
                const double hours = someHours();
                Clocks->Sleep(TimeSpan::FromHours(hours));
                moves += fmt::format(" sleep {0}", hours);
                break;
            }
            case 2: {
                const double hours = (below(2) == 0 ? -1 : 1) * someHours();
                Clocks->SetDeviceClockBy(TimeSpan::FromHours(hours));
                moves += fmt::format(" skip {0}", hours);
                break;
            }
            case 3:
                Quit();
                keepInCloud();
                Start();
                moves += " restart";
                break;
            case 4:
                Quit();
                keepInCloud();
                Clocks->Reboot();
                Start();
                moves += " reboot";
                break;
            case 5:
                if (!cloud)
                    break;
                // Signed in at the start, the game takes up the cloud's copy.
                Quit();
                moves += " start from the cloud";
                Store.Document = chooseCopy(true);
                Start();
                break;
            case 6: {
                if (!cloud)
                    break;
                // At a sign-in both copies are read, and the player takes the cloud's: the game quits, and its saves
                // no longer reach the store, but the installation's record still does.
                moves += " sign in for the cloud";
                const std::string document = chooseCopy(true);
                ASSERT_NE(Current->Start.Parser.TryParse(document), nullptr);
                Store.IsClosed = true;
                Quit();
                Store.IsClosed = false;
                Store.Document = document;
                Start();
                break;
            }
            case 7: {
                // A record that is damaged, or absurd, is none: the start goes on as a new installation's would.
                Quit();
                maySetClockAhead(moves, model.GameTime);
                // So is one that speaks of another boot, as one put back or altered would: the progress kept on this
                // boot still tells its time.
                const size_t damage = static_cast<size_t>(below(std::ssize(Damaged) + 1));
                if (damage < Damaged.size()) {
                    Record->Text = Damaged.at(damage);
                } else {
                    engine::Json record = engine::json::Parse(Record->Text.value_or("{}"));
                    record["_bootId"] = "another boot";
                    Record->Text = engine::json::Dump(record);
                }
                const bool reboots = below(2) == 0;
                if (reboots)
                    Clocks->Reboot();
                Start();
                moves += reboots ? " damaged record, reboot" : " damaged record, restart";
                break;
            }
            case 8: {
                if (!cloud)
                    break;
                // The installation's record is deleted, damaged or kept from being written before a start that takes
                // up a copy from elsewhere, the cloud's or the one chosen at a sign-in: nothing on this installation
                // tells its time any more.
                const bool atSignIn = below(2) == 0;
                moves += atSignIn ? " sign in for the cloud" : " start from the cloud";
                const std::string document = chooseCopy(false);
                Store.IsClosed = atSignIn;
                Quit();
                Store.IsClosed = false;
                const size_t damage = static_cast<size_t>(below(std::ssize(Damaged) + 1));
                Record->Text = damage < Damaged.size() ? std::optional<std::string>(Damaged.at(damage)) : std::nullopt;
                maySetClockAhead(moves, model.GameTime);
                const bool reboots = below(2) == 0;
                if (reboots)
                    Clocks->Reboot();
                Store.Document = document;
                Start();
                recordLost = true;
                moves += fmt::format(", its record {0} before the start{1}",
                                     damage < Damaged.size() ? "damaged" : "gone", reboots ? " and a reboot" : "");
                break;
            }
            default: moves += " look"; break;
            }
            SCOPED_TRACE(moves);

            // Real time moves the game's time on; a reboot lets the device clock take it further, never back.
            model.GameTime = model.GameTime + (Clocks->RealTime() - real);
            real = Clocks->RealTime();
            if (moves.ends_with("reboot"))
                model.GameTime = std::max(model.GameTime, Clocks->UtcNow());
            // A copy brings what it holds, and at most its time: a copy kept on this boot goes on by the boot clock,
            // any other brings its moment, or without a record the latest moment that it holds. The later of that and
            // the installation's time goes on: never the device clock, and never time back.
            if (adopted) {
                const services::PlayerProgress copy = AsStored(adoptedDocument);
                const framework::KeptTime& kept = copy.Core.Clock;
                const bool ofThisBoot =
                    kept.LatestShown() && kept.BootId() == Clocks->BootId() && kept.BootClock() <= Clocks->SinceBoot();
                const DateTime brought = ofThisBoot ? *kept.LatestShown() + (Clocks->SinceBoot() - kept.BootClock())
                                         : kept.LatestShown() ? *kept.LatestShown()
                                                              : copy.LatestMomentHeld().value_or(DateTime::MinValue());
                // With no record of its own, the installation has only the copy to go on: one kept on this boot
                // still goes on by the boot clock, any other as after a reboot, to the device clock where that is
                // later. What the installation's time had gone beyond the copy is lost.
                const DateTime now = !recordLost  ? std::max(model.GameTime, brought)
                                     : ofThisBoot ? brought
                                                  : std::max(brought, Clocks->UtcNow());
                model = *adopted;
                model.GameTime = now;
                // Whatever else went on, the dates of a copy without a record are never taken back.
                if (!kept.LatestShown())
                    ASSERT_GE(Current->Start.Time.UtcNow(), brought) << "the latest date held is " << brought.ToIso();
            }
            ASSERT_EQ(Current->Start.Time.UtcNow().ToIso(), model.GameTime.ToIso());
            ASSERT_EQ(Current->Start.Time.StartOfGameDay().ToIso(), model.GameDay().ToIso());

            Current->Look();
            model.Look();
            ASSERT_EQ(Amount(ResourceType::BattleEnergy), model.Energy.Amount);
            ASSERT_EQ(Amount(ResourceType::FastRaid), model.Raids.Amount);
            const float gold = static_cast<float>(model.MineSteps(step, claimSteps)) * goldPerStep;
            ASSERT_NEAR(Progress().City.Mine->AccumulatedGold, gold, 1e-3 * goldPerStep * claimSteps);
            // The novice gifts wait for their delay, then are all taken, each paid once.
            ASSERT_EQ(std::ssize(Progress().DailyRewards.NoviceClaimedRewards()), model.NoviceGiftsTaken());
            ASSERT_EQ(Amount(ResourceType::Gem), model.NoviceGiftsTaken());
            if (Current->Novice.HasActiveReward())
                ASSERT_EQ(Current->Novice.GetTimeToClaim().Ticks, model.FirstGiftIn().Ticks);
            // One free daily lot for each game day on which the bank was seen.
            ASSERT_EQ(Amount(ResourceType::Scroll), model.FreeLots);
        }
    }
}

} // namespace
} // namespace tests
