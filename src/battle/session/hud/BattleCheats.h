#pragma once

#include "framework/Prelude.h"

namespace framework {
class IGameStateMachine;
class ITimeService;
} // namespace framework
namespace services {
class LevelAnalyzer;
}
namespace ui {
class ButtonDefault;
}

namespace battle {

class BattleLifetimeAnalyzer;

/// The developer's buttons in the battle window.
class BattleCheatsView final : public Component {
public:
    void SetupSpeedText(std::string text);

    Ref<ui::ButtonDefault> SpeedButton;
    Ref<ui::ButtonDefault> WinButton;

    FIELDS(SpeedButton, WinButton)
};

/// Cycles through speeds, and wins a battle as if every enemy had been killed.
class BattleCheatsPresenter final {
public:
    INJECT(BattleCheatsPresenter(BattleCheatsView& view, ITimeService& time, IGameStateMachine& states,
                                 services::LevelAnalyzer& levels, BattleLifetimeAnalyzer& battle));

    void ShowCurrentSpeed();

private:
    void NextSpeed();
    void Win();

    Ref<BattleCheatsView> _view;
    ITimeService& _time;
    IGameStateMachine& _states;
    services::LevelAnalyzer& _levels;
    BattleLifetimeAnalyzer& _battle;
    size_t _speedIndex = 0;
};

} // namespace battle
