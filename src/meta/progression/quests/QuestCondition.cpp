/*
 * Turns events of the task tracker into quest progress, with one class for each kind of action. A
 * derived class picks the event to count and, through GoTo, where to send the player; the base
 * class does the counting, stops at the target, tells its listeners and asks for a save. The
 * factory picks the class by condition type and hands it the value from which to go on.
 */
#include "meta/progression/quests/QuestCondition.h"

#include "framework/di/DiWrapper.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/progression/quests/QuestWindowPresenter.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "services/ads/IAdsService.h"
#include "services/progress/ISaveLoadService.h"
#include "ui/fly/FlyTextService.h"
#include "ui/tutorial/TutorialService.h"

namespace meta {
namespace {

using services::ISaveLoadService;

// Keeps the empty GoTo of the base class, as there is nowhere to send the player: entering the
// game is the action itself.
class EnterGameCondition final : public QuestCondition {
public:
    INJECT(EnterGameCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves))
        : QuestCondition(std::move(setup), saves, tracker.OnGameEntered) {}
};

class OpenChestCondition final : public QuestCondition {
public:
    INJECT(OpenChestCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves))
        : QuestCondition(std::move(setup), saves, tracker.OnChestOpened) {}

    // Leaves the quest window open, unlike the conditions of the main window.
    void GoTo(QuestWindowPresenter&) override { ui::TutorialService::SendTrigger("go_to_quest_open_chest"); }
};

/// An action of the main window, at which a tutorial points.
class MainWindowCondition : public QuestCondition {
public:
    void GoTo(QuestWindowPresenter& questWindow) final {
        // The quest window is hidden first, so that it doesn't cover what the tutorial points at.
        questWindow.Hide();
        ui::TutorialService::SendTrigger(_trigger);
    }

protected:
    MainWindowCondition(QuestConditionSetup setup, ISaveLoadService& saves, Event<>& counted, std::string trigger)
        : QuestCondition(std::move(setup), saves, counted), _trigger(std::move(trigger)) {}

private:
    // Tells the tutorials apart; the rest of GoTo is the same for each derived class.
    std::string _trigger;
};

class PlayBattleCondition final : public MainWindowCondition {
public:
    INJECT(PlayBattleCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves))
        : MainWindowCondition(std::move(setup), saves, tracker.OnBattleStarted, "go_to_quest_play_battle") {}
};

class UpgradeCastleCondition final : public MainWindowCondition {
public:
    INJECT(UpgradeCastleCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves))
        : MainWindowCondition(std::move(setup), saves, tracker.OnCastleUpgraded, "go_to_quest_castle_upgrade") {}
};

class UpgradeArchersCondition final : public MainWindowCondition {
public:
    INJECT(UpgradeArchersCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves))
        : MainWindowCondition(std::move(setup), saves, tracker.OnArchersUpgraded, "go_to_quest_archers_upgrade") {}
};

class UpgradeChampionCondition final : public QuestCondition {
public:
    INJECT(UpgradeChampionCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves,
                                    ISquadWindowService& squadWindow))
        : QuestCondition(std::move(setup), saves, tracker.OnChampionUpgraded), _squadWindow(squadWindow) {}

    void GoTo(QuestWindowPresenter& questWindow) override {
        // Hides the quest window before the squad window opens, so the player lands on the
        // champions and not on two windows at once.
        questWindow.Hide();
        _squadWindow.Show(UnitType::Champion);
    }

private:
    ISquadWindowService& _squadWindow;
};

/// An action of the bank's summon page.
class SummonPageCondition : public QuestCondition {
public:
    void GoTo(QuestWindowPresenter& questWindow) final {
        questWindow.Hide();
        _bankWindow.Show(BankPageType::Summon);
    }

protected:
    // Takes an event with an amount, since one summon action can stand for several: an event with
    // 10 adds 10 to the progress.
    SummonPageCondition(QuestConditionSetup setup, ISaveLoadService& saves, Event<int>& counted,
                        IBankWindowService& bankWindow)
        : QuestCondition(std::move(setup), saves, counted), _bankWindow(bankWindow) {}

private:
    IBankWindowService& _bankWindow;
};

class SummonCondition final : public SummonPageCondition {
public:
    INJECT(SummonCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves,
                           IBankWindowService& bankWindow))
        : SummonPageCondition(std::move(setup), saves, tracker.OnSummoned, bankWindow) {}
};

class SummonChampionCardsCondition final : public SummonPageCondition {
public:
    INJECT(SummonChampionCardsCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves,
                                        IBankWindowService& bankWindow))
        : SummonPageCondition(std::move(setup), saves, tracker.OnSummonedChampionCards, bankWindow) {}
};

class WatchAdCondition final : public QuestCondition {
public:
    INJECT(WatchAdCondition(QuestConditionSetup setup, QuestTaskTracker& tracker, ISaveLoadService& saves,
                            services::IAdsService& ads))
        : QuestCondition(std::move(setup), saves, tracker.OnAdWatched), _tracker(tracker), _ads(ads) {}

    // Returns while the ad is still running. The quest window stays open, and its object goes
    // along to carry a message if no ad could be shown.
    void GoTo(QuestWindowPresenter& questWindow) override { Launch(WatchAd(questWindow.Window().Object())); }

private:
    // The window is taken by value, so that the coroutine keeps its own Ref across the wait. It is
    // checked afterwards, as the window may be gone by then.
    Task<> WatchAd(Ref<SceneObject> questWindow) {
        if (co_await _ads.CheckBoughtOrShowRewardedAd(services::AdRewardType::DailyQuest))
            _tracker.SendAdWatchedTask();
        else if (questWindow)
            ui::FlyTextService::Create(*questWindow, "#ads_unavailable");
    }

    QuestTaskTracker& _tracker;
    services::IAdsService& _ads;
};

} // namespace

QuestCondition::QuestCondition(QuestConditionSetup setup, ISaveLoadService& saves, Event<>& counted)
    : _state(std::move(setup)), _saves(saves) {
    // An event without an argument stands for one action.
    Listen(counted, [this] { Count(1); });
}

QuestCondition::QuestCondition(QuestConditionSetup setup, ISaveLoadService& saves, Event<int>& counted)
    : _state(std::move(setup)), _saves(saves) {
    Listen(counted, [this](int amount) { Count(amount); });
}

void QuestCondition::Count(int step) {
    // A condition that has reached its target ignores further events, with no signal and no save.
    // This also holds for one created with a value above its target, which is kept as it is.
    if (Value() >= TargetValue())
        return;
    // The last step is cut to fit: at 8 of 10, a step of 5 gives min(13, 10) = 10, and the save
    // message reads 8 -> 10.
    const int before = std::exchange(_state.Value, std::min(Value() + step, TargetValue()));
    // Listeners run before the save is requested, so that what they write in response can still be
    // part of it. They already read the new value.
    ValueChanged.Invoke();
    // The type is taken from the object itself, so the message names the derived class, such as
    // PlayBattleCondition.
    _saves.SaveProgress(
        services::SaveReason::QuestStateUpdated,
        fmt::format("Quest '{0}' changed value: {1} -> {2}", ShortTypeName(typeid(*this)), before, Value()));
}

// `value` is the progress to start from: 0 for a fresh condition, or a saved count.
std::shared_ptr<QuestCondition> ConditionFactory::CreateCondition(const std::string& name, ConditionType type,
                                                                  int value, int targetValue) {
    const QuestConditionSetup setup{name, type, value, targetValue};
    // A new ConditionType needs its own case here; without one it ends at the Fail below.
    switch (type) {
    case ConditionType::EnterGame: return DiWrapper::Create<EnterGameCondition>(setup);
    case ConditionType::PlayBattle: return DiWrapper::Create<PlayBattleCondition>(setup);
    case ConditionType::OpenChest: return DiWrapper::Create<OpenChestCondition>(setup);
    case ConditionType::UpgradeCastle: return DiWrapper::Create<UpgradeCastleCondition>(setup);
    case ConditionType::UpgradeArchers: return DiWrapper::Create<UpgradeArchersCondition>(setup);
    case ConditionType::UpgradeChampion: return DiWrapper::Create<UpgradeChampionCondition>(setup);
    case ConditionType::Summon: return DiWrapper::Create<SummonCondition>(setup);
    case ConditionType::SummonChampionCards: return DiWrapper::Create<SummonChampionCardsCondition>(setup);
    case ConditionType::WatchAd: return DiWrapper::Create<WatchAdCondition>(setup);
    }
    Fail("Not implemented condition!");
}

} // namespace meta
