#include "meta/progression/quests/QuestTaskDetailsWindow.h"

#include "engine/platform/TimeZone.h"
#include "framework/time/ITimeService.h"

namespace meta {

REGISTER_COMPONENT(QuestTaskDetailsWindow)

void QuestTaskDetailsWindow::Init(IQuestTaskDetailsWindowEventReceiver& receiver, const std::string& resetTime) {
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _title->Localize("#quest_task_details_title");
    _info->SetParameter("%val0%", resetTime).SetParameter("%val1%", resetTime).Localize("#quest_task_details_main");
}

std::string QuestTaskDetailsWindowPresenter::ToResetTimeText(TimeSpan utcOffset) {
    const TimeSpan clock = utcOffset + TimeSpan::FromDays(1);
    return fmt::format("{0:02}:{1:02} (UTC{2:+})", clock.Hours(), clock.Minutes(), utcOffset.Hours());
}

void QuestTaskDetailsWindowPresenter::OnWindowLoaded(QuestTaskDetailsWindow& window) {
    window.Init(*this, ToResetTimeText(LocalUtcOffset(_time.UtcNow())));
}

} // namespace meta
