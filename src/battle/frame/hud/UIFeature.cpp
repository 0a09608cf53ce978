/*
 * Gives the bars of the top widget their entities, then keeps them and the champions' card
 * counters in step with the battle. The initializing systems bind widget members through the bars
 * factory, and the updating systems find those bars again through entity groups. Spawner, boss and
 * progress entities supply the numbers, which are pushed into the views on each execution. The
 * bars must be bound before the updating systems initialize, because those walk the same groups to
 * switch bars on.
 */
#include "battle/frame/hud/UIFeature.h"

#include "battle/frame/hud/BarViews.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/cards/EvolveData.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/units/enemies/SpawnData.h"
#include "data/constants/CommonConstantsConfig.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"
#include "ui/bars/ProgressBar.h"
#include "ui/widgets/TopBarsWidget.h"

namespace battle {

namespace {

// Shared by the boss and battle points bars, so both show their current and greatest amounts in
// the same form.
constexpr const char* AmountPattern = "%cur%/%max%";

// One system body serves three bars: Create picks the factory method and View picks the widget
// member to hand to it, both fixed at compile time. A new bar needs just another alias and a place
// in BarsFeature.
template <auto Create, auto View>
class InitializeBarSystem final : public IInitializeSystem {
public:
    INJECT(InitializeBarSystem(IBarsFactory& bars, ui::ITopBarsWidgetService& topBars))
        : _bars(bars), _topBars(topBars) {}

    // The returned entity is not kept, since later systems look the bar up by its view component.
    // The widget member is dereferenced here, so it must be set by the time this runs.
    void Initialize() override { (_bars.*Create)(*(_topBars.Widget().*View)); }

private:
    IBarsFactory& _bars;
    ui::ITopBarsWidgetService& _topBars;
};

using InitializeWaveBarSystem = InitializeBarSystem<&IBarsFactory::CreateWaveBar, &ui::TopBarsWidget::WaveBar>;
using InitializeBossHpBarSystem = InitializeBarSystem<&IBarsFactory::CreateBossHpBar, &ui::TopBarsWidget::HpBossBar>;
using InitializeBattlePointsBarSystem =
    InitializeBarSystem<&IBarsFactory::CreateBattlePointsBar, &ui::TopBarsWidget::BattlePointsBar>;

class InitializeBattleInfoSystem final : public IInitializeSystem {
public:
    INJECT(InitializeBattleInfoSystem(ui::ITopBarsWidgetService& topBars, BattleLifetimeAnalyzer& battle))
        : _topBars(topBars), _battle(battle) {}

    // The stage number is known already but the waves are not, so the count reads 0/0 until
    // UpdateBattleInfoSystem finds a spawner.
    void Initialize() override { _topBars.Widget().BattleInfo->SetupData(0, 0, _battle.CurrentBattleLevel()); }

private:
    ui::ITopBarsWidgetService& _topBars;
    BattleLifetimeAnalyzer& _battle;
};

class UpdateWaveProgressViewSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    INJECT(UpdateWaveProgressViewSystem(GameContext& game, ITimeService& time, BattleLifetimeAnalyzer& battle,
                                        data::CommonConstantsConfig& constants))
        : _spawners(game.GetGroup(
              GameMatcher::AllOf(GameMatcher::LevelSpawner, GameMatcher::LevelSpawnData, GameMatcher::Cooldown))),
          _bars(game.GetGroup(GameMatcher::WaveBarView)),
          _time(time),
          _battle(battle),
          _constants(constants) {}

    // Sets up what stays fixed for the battle. The maximum of 1 makes the bar's value a plain
    // fraction, and WaveDelay is loaded with the full delay that Update later uses up.
    void Initialize() override {
        for (const GameEntity& bar : _bars) {
            WaveBarView& view = bar.WaveBarView();
            view.Object().SetActive(true);
            view.Bar->SetText(fmt::format("Wave {0}", _battle.CurrentBattleLevel()));
            view.Bar->SetMax(1);
            view.WaveDelay = _constants.WaveBarDelay();
        }
    }

    void Execute() override {
        for (const GameEntity& spawner : _spawners)
            for (const GameEntity& bar : _bars)
                Update(bar.WaveBarView(), spawner);
    }

private:
    // The value is the time left divided by the time between the first wave and the last. With 5
    // waves, index 1, a cooldown of 10, 4 seconds of it left and a delay of 3, three waves remain:
    // 4 + 30 + 3 = 37 seconds out of 40, or 0.925.
    void Update(WaveBarView& view, const GameEntity& spawner) const {
        const LevelSpawnData& level = spawner.LevelSpawnData();
        const int wavesLeft = std::max(level.WavesCount - 1 - level.CurrentWaveIndex, 0);
        // The delay starts to run down only when the last wave is reached and no cooldown is
        // pending. Until then it is a constant part of the time left, so the bar does not jump
        // when the last wave starts.
        if (wavesLeft == 0 && !spawner.HasCooldownLeft())
            view.WaveDelay -= _time.DeltaTime();

        const float untilNextWave = spawner.HasCooldownLeft() ? spawner.CooldownLeft() : 0;
        const float secondsLeft = untilNextWave + spawner.Cooldown() * static_cast<float>(wavesLeft) + view.WaveDelay;
        const float secondsInAll = spawner.Cooldown() * static_cast<float>(level.WavesCount - 1);
        // A level with a single wave has no time between waves, so the bar is held at 1 instead of
        // dividing by zero.
        view.Bar->SetValue(secondsInAll > 0 ? secondsLeft / secondsInAll : 1, false);
    }

    Group _spawners;
    Group _bars;
    ITimeService& _time;
    BattleLifetimeAnalyzer& _battle;
    data::CommonConstantsConfig& _constants;
};

class UpdateBossHealthSystem final : public IExecuteSystem {
public:
    INJECT(UpdateBossHealthSystem(GameContext& game))
        : _bosses(game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::EnemyBoss, GameMatcher::CurrentHp,
                                                   GameMatcher::MaxHp))),
          _bars(game.GetGroup(GameMatcher::BossHpBarView)) {}

    void Execute() override {
        // A boss leaves the world in the step of its death, before any frame has shown the last blow.
        if (_bosses.IsEmpty()) {
            // The check of the current value means that an emptied bar is not written again on
            // each frame without a boss.
            for (const GameEntity& entity : _bars)
                if (ui::UiProgressBar& bar = entity.BossHpBarView(); bar.Current() > 0)
                    bar.SetValue(0, false);
        }
        for (const GameEntity& boss : _bosses) {
            for (const GameEntity& entity : _bars) {
                ui::UiProgressBar& bar = entity.BossHpBarView();
                // This bar is switched on when a boss is found, not during initialization like the
                // wave and points bars.
                bar.Object().SetActive(true);
                bar.SetPattern(AmountPattern);
                bar.SetMax(boss.MaxHp());
                // A last blow may take hit points below zero; with -30 left the bar shows 0.
                bar.SetValue(std::max(boss.CurrentHp(), 0.0f), false);
            }
        }
    }

private:
    Group _bosses;
    Group _bars;
};

class UpdateBattlePointsBarSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    INJECT(UpdateBattlePointsBarSystem(GameContext& game))
        : _progresses(game.GetGroup(GameMatcher::BattlePointsProgressData)),
          _bars(game.GetGroup(GameMatcher::BattlePointsBarView)) {}

    // Only the visibility and the text pattern are set here. The maximum is written in Execute
    // with the points, so a change of MaxPoints shows on the next execution.
    void Initialize() override {
        for (const GameEntity& bar : _bars) {
            bar.BattlePointsBarView().Object().SetActive(true);
            bar.BattlePointsBarView().Bar->SetPattern(AmountPattern);
        }
    }

    void Execute() override {
        for (const GameEntity& progress : _progresses) {
            for (const GameEntity& entity : _bars) {
                ui::UiProgressBar& bar = *entity.BattlePointsBarView().Bar;
                bar.SetMax(static_cast<float>(progress.BattlePointsProgressData().MaxPoints));
                bar.SetValue(static_cast<float>(progress.BattlePointsProgressData().CurrentPoints), false);
            }
        }
    }

private:
    Group _progresses;
    Group _bars;
};

class UpdateBattleInfoSystem final : public IExecuteSystem {
public:
    INJECT(UpdateBattleInfoSystem(GameContext& game, ui::ITopBarsWidgetService& topBars))
        : _spawners(game.GetGroup(GameMatcher::LevelSpawnData)), _topBars(topBars) {}

    // The counts are read from the spawner on each execution, so no wave event is needed. Without
    // a spawner the loop does nothing and the last text stays.
    void Execute() override {
        for (const GameEntity& spawner : _spawners) {
            const LevelSpawnData& level = spawner.LevelSpawnData();
            _topBars.Widget().BattleInfo->UpdateCurrentWave(level.CurrentWaveIndex, level.WavesCount);
        }
    }

private:
    Group _spawners;
    ui::ITopBarsWidgetService& _topBars;
};

/// Ends the counting of battle points, and so the card draws, once the level's limit of draws is passed.
class DisableBattlePointsBarSystem final : public IExecuteSystem {
public:
    INJECT(DisableBattlePointsBarSystem(GameContext& game, BattleLifetimeAnalyzer& battle,
                                        data::CommonConstantsConfig& constants))
        : _progresses(game.GetGroup(GameMatcher::BattlePointsProgressData)),
          _bars(game.GetGroup(GameMatcher::BattlePointsBarView)),
          _limit(constants.BattlePointsLimit().GetByLevel(battle.CurrentBattleLevel())) {}

    void Execute() override {
        for (GameEntity& progress : _progresses) {
            // Reaching the limit is still allowed: with a limit of 3, level 3 goes on counting and
            // level 4 ends it.
            if (static_cast<float>(progress.BattlePointsProgressData().CurrentLevel) <= _limit)
                continue;
            for (const GameEntity& bar : _bars) {
                bar.BattlePointsBarView().Object().SetActive(false);
                progress.SetDestructed();
            }
        }
    }

private:
    Group _progresses;
    Group _bars;
    float _limit;
};

class BarsFeature final : public Feature {
public:
    INJECT(BarsFeature(ISystemFactory& systems)) {
        // These four come first because they create the bar entities and write the placeholder
        // wave count that the systems below build on.
        AddSystems<InitializeWaveBarSystem, InitializeBossHpBarSystem, InitializeBattlePointsBarSystem,
                   InitializeBattleInfoSystem>(systems);
        AddSystems<UpdateWaveProgressViewSystem, UpdateBossHealthSystem, UpdateBattlePointsBarSystem,
                   UpdateBattleInfoSystem, DisableBattlePointsBarSystem>(systems);
    }
};

class UpdateCardsAppliedViewSystem final : public IExecuteSystem {
public:
    INJECT(UpdateCardsAppliedViewSystem(GameContext& game))
        : _champions(
              game.GetGroup(GameMatcher::AllOf(GameMatcher::CardsAppliedAmount, GameMatcher::CardsAppliedView))) {}

    void Execute() override {
        for (const GameEntity& champion : _champions) {
            CardsAppliedView& view = champion.CardsAppliedView();
            view.SetupCardsAmount(champion.CardsAppliedAmount());
            // Not each champion has an evolve value, so its presence is tested before it is read;
            // without one the upgraded background is off.
            view.SetBackgroundActive(champion.HasEvolveValue() && champion.EvolveValue().IsEvolvedCardPicked);
        }
    }

private:
    Group _champions;
};

} // namespace

// The three creators share this, as the new entity starts empty and the view it is bound to is
// what tells the bars apart. The view is given the entity before the caller gets it.
GameEntity& BarsFactory::Bind(EntityBehaviour& view) {
    GameEntity& bar = CreateGameEntity::Empty();
    view.SetEntity(bar);
    return bar;
}

UIFeature::UIFeature(ISystemFactory& systems) {
    AddSystems<BarsFeature, UpdateCardsAppliedViewSystem>(systems);
}

} // namespace battle
