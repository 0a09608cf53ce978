#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace framework {
class ITimeService;
}

namespace meta {

class IQuestTaskDetailsWindowService {
public:
    virtual ~IQuestTaskDetailsWindowService() = default;
    virtual void Show() = 0;
};

class IQuestTaskDetailsWindowEventReceiver {
public:
    virtual ~IQuestTaskDetailsWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// Explains when quests and chests start anew.
class QuestTaskDetailsWindow final : public ui::BaseWindow {
public:
    void Init(IQuestTaskDetailsWindowEventReceiver& receiver, const std::string& resetTime);

private:
    Ref<data::TextWrapper> _title;
    Ref<data::TextWrapper> _info;
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;

    FIELDS_WITH_BASE(BaseWindow, _title, _info, _closeButtons)
};

/// Opens the explanation with the reset time in the player's own zone.
class QuestTaskDetailsWindowPresenter final : public ui::BasePresenter<QuestTaskDetailsWindow>,
                                              public IQuestTaskDetailsWindowService,
                                              public IQuestTaskDetailsWindowEventReceiver {
public:
    INJECT(QuestTaskDetailsWindowPresenter(ITimeService& time)) : _time(time) {}

    /// What a clock that far from UTC shows at 00:00 UTC, such as "19:00 (UTC-5)".
    static std::string ToResetTimeText(TimeSpan utcOffset);

    void Show() override { Launch(Window().Show()); }
    void OnCloseClicked() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(QuestTaskDetailsWindow& window) override;

    ITimeService& _time;
};

} // namespace meta
