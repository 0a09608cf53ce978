#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/GoldMiner.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

#include <cstdlib>
#include <random>

namespace tests {
namespace {

using data::ResourceType;
using engine::DateTime;
using engine::TimeSpan;

constexpr int Sequences = 3000;
constexpr int MovesPerSequence = 12;
constexpr int64_t EnergyPeriodMinutes = 5;
constexpr int64_t RaidPeriodMinutes = 60;
constexpr int EnergyCap = 40;
constexpr int RaidCap = 3;
constexpr int MineGoldPerMinute = 10;

/// The seed of a failure repeats it: GAME_TIME_SEED=N.
uint64_t ChooseSeed() {
    if (const char* given = std::getenv("GAME_TIME_SEED"))
        return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

/// One run of the game: the services that count time, over the one progress.
struct GameRun {
    GameRun(FakeProgress& progress, data::CommonConstantsConfig& constants, battle::IStaticDataService& presets,
            meta::BuildingsConfig& buildings)
        : Wallet{progress.Saves, Time},
          Maxes{constants, progress.Saves},
          Restorer{Wallet, constants, Time, progress.Saves},
          Miner{presets, progress.Saves, buildings, Time} {
        // As the start does: the progress is read, then the game goes on from the time it kept.
        Time.Resume(progress->Core.Clock);
        data::InitDefaultResourceService(constants, Time, progress.Saves).InitDefaultResources();
        Maxes.InitResourceMaxes();
    }

    /// What the running game does within seconds of any moment: the restore's check and the menu's mining.
    void Look() {
        Restorer.TryRestoreResources();
        Miner.Simulate();
    }

    framework::EngineTimeService Time;
    data::ResourceService Wallet;
    data::MaxResourceService Maxes;
    data::RestoreResourceService Restorer;
    meta::GoldMiner Miner;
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
    }

    /// Whole steps of the mine dug since its claim, at most those of one claim interval.
    int64_t MineSteps(TimeSpan step, int64_t claimSteps) const {
        return std::min(claimSteps, (GameTime - MineStart).Ticks / step.Ticks);
    }

    DateTime GameTime;
    DateTime MineStart;
    Bar Energy;
    Bar Raids;
};

class GameTimeModelTest : public EngineTest {
protected:
    GameTimeModelTest() {
        UseLevelTables("energy | 1 | 40\nmine_income | 1 | 10");
        FillTable(Buildings,
                  "GoldMine | #name | #info | GoldMine | BackgroundHills | 1 | Gold:mine_income | mine_income "
                  "| {\"Characteristic\":\"mine_income\"}");
        Presets.LoadAll();
    }

    /// A quit writes the game's time into the progress, and the next start reads the progress as stored.
    void Quit() {
        static_cast<framework::KeptTime&>(Progress->Core.Clock) = Current->Time.Keep();
        Current.reset();
        Clocks->EndRun();
        services::PlayerProgress stored;
        engine::FromJsonText(engine::ToJsonText(Progress.Saves.Progress()), stored);
        Progress.Saves.Progress() = std::move(stored);
    }

    void Start() {
        Clocks->BeginRun();
        Current.emplace(Progress, Constants, Presets, Buildings);
    }

    int Amount(ResourceType type) const { return Current->Wallet.GetAmount(type); }

    FakeProgress Progress;
    data::CommonConstantsConfig Constants = MakeTable<data::CommonConstantsConfig>(R"(
        resource_start_amounts             | Gold:0,BattleEnergy:0,FastRaid:0
        resource_max_limits                | FastRaid:3
        battle_energy_limit_partlinear     | energy
        resource_restore_cooldowns_minutes | BattleEnergy:5,FastRaid:60
        resource_restore_amounts           | BattleEnergy:1,FastRaid:1)");
    battle::StaticDataService Presets;
    meta::BuildingsConfig Buildings;
    std::optional<GameRun> Current;
};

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

    const battle::GoldMinerPreset& mine = Presets.GoldMinerPreset();
    const TimeSpan step = TimeSpan::FromSeconds(mine.GainTickInterval);
    const auto claimSteps = static_cast<int64_t>(mine.ClaimInterval / mine.GainTickInterval);
    const float goldPerStep = MineGoldPerMinute / 60.0F * mine.GainTickInterval;

    Start();
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        std::string moves;
        SCOPED_TRACE(testing::Message() << "sequence " << sequence);

        // Each sequence starts with empty bars and a mine just claimed.
        Progress->City.AddBuilding(meta::BuildingType::GoldMine);
        Current->Wallet.AddResource(ResourceType::BattleEnergy, -Amount(ResourceType::BattleEnergy),
                                    services::SaveReason::Util_Cheated);
        Current->Wallet.AddResource(ResourceType::FastRaid, -Amount(ResourceType::FastRaid),
                                    services::SaveReason::Util_Cheated);
        Current->Miner.OnGoldClaimed();
        Model model;
        model.GameTime = Current->Time.UtcNow();
        model.MineStart = model.GameTime;
        model.Energy = {0, EnergyCap, TimeSpan::FromMinutes(EnergyPeriodMinutes), model.GameTime};
        model.Raids = {0, RaidCap, TimeSpan::FromMinutes(RaidPeriodMinutes), model.GameTime};
        Progress->Resources.SetLastRestoreDate(ResourceType::BattleEnergy, model.GameTime);
        Progress->Resources.SetLastRestoreDate(ResourceType::FastRaid, model.GameTime);
        TimeSpan real = Clocks->RealTime();

        for (int move = 0; move < MovesPerSequence; ++move) {
            switch (below(6)) {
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
                Start();
                moves += " restart";
                break;
            case 4:
                Quit();
                Clocks->Reboot();
                Start();
                moves += " reboot";
                break;
            default: moves += " look"; break;
            }
            SCOPED_TRACE(moves);

            // Real time moves the game's time on; a reboot lets the device clock take it further, never back.
            model.GameTime = model.GameTime + (Clocks->RealTime() - real);
            real = Clocks->RealTime();
            if (moves.ends_with("reboot"))
                model.GameTime = std::max(model.GameTime, Clocks->UtcNow());
            ASSERT_EQ(Current->Time.UtcNow().ToIso(), model.GameTime.ToIso());

            Current->Look();
            model.Look();
            ASSERT_EQ(Amount(ResourceType::BattleEnergy), model.Energy.Amount);
            ASSERT_EQ(Amount(ResourceType::FastRaid), model.Raids.Amount);
            const float gold = static_cast<float>(model.MineSteps(step, claimSteps)) * goldPerStep;
            ASSERT_NEAR(Progress->City.Mine->AccumulatedGold, gold, 1e-3 * goldPerStep * claimSteps);
            // The day gifts and resets count by the game day, which follows the game's time.
            ASSERT_EQ(Current->Time.StartOfGameDay(), model.GameTime.Date());
        }
    }
}

} // namespace
} // namespace tests
