#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/TimerWidget.h"

namespace data {
class CommonConstantsConfig;
}

namespace services {
class TimersUpdateService;
}

namespace meta {

class ICustomDailyRewardWindowService;
class NoviceRewardsService;

/// The main window's button for the novice gifts: a countdown before the first, and a badge from then on.
class CustomDailyRewardButtonPresenter final : public Tracked {
public:
    INJECT(CustomDailyRewardButtonPresenter(
        Ref<ui::ButtonDefault> view, Ref<ui::TimerWidget> timerWidget, NoviceRewardsService& noviceRewards,
        ICustomDailyRewardWindowService& window, data::CommonConstantsConfig& constants,
        services::TimersUpdateService& timers));

    void UpdateView();
    void SetViewActive(bool isActive);

private:
    void UpdateTimer();

    Ref<ui::ButtonDefault> _view;
    Ref<ui::TimerWidget> _timerWidget;
    NoviceRewardsService& _noviceRewardsService;
    data::CommonConstantsConfig& _constants;
    services::TimersUpdateService& _timersUpdateService;
    Subscription _timerUpdate;
};

} // namespace meta
