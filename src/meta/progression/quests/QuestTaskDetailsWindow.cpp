/*
 * Fills the window that explains the daily reset, with midnight UTC turned into the player's local
 * time when the window is loaded.
 */
#include "meta/progression/quests/QuestTaskDetailsWindow.h"

#include "engine/platform/TimeZone.h"
#include "framework/time/ITimeService.h"

namespace meta {

REGISTER_COMPONENT(QuestTaskDetailsWindow)

void QuestTaskDetailsWindow::Init(IQuestTaskDetailsWindowEventReceiver& receiver, const std::string& resetTime) {
    // The buttons keep a reference to the receiver, which must outlive their use.
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _title->Localize("#quest_task_details_title");
    _info->SetParameter("%val0%", resetTime).SetParameter("%val1%", resetTime).Localize("#quest_task_details_main");
}

std::string QuestTaskDetailsWindowPresenter::ToResetTimeText(TimeSpan utcOffset) {
    // The added day keeps the clock positive west of UTC: -3:30 gives 20:30. East of it, the day
    // drops out of Hours(), so +5:30 reads "05:30 (UTC+5:30)".
    const TimeSpan clock = utcOffset + TimeSpan::FromDays(1);
    const bool isWest = utcOffset < TimeSpan();
    // Without its sign, the offset can be split into hours and minutes, and the minus is written
    // just once.
    const TimeSpan distance = isWest ? -utcOffset : utcOffset;
    // Whole hours read "+3"; zones with minutes add them, as in "-3:30".
    std::string zone = fmt::format("{0}{1}", isWest ? '-' : '+', distance.Hours());
    if (distance.Minutes() != 0)
        zone += fmt::format(":{0:02}", distance.Minutes());
    return fmt::format("{0:02}:{1:02} (UTC{2})", clock.Hours(), clock.Minutes(), zone);
}

void QuestTaskDetailsWindowPresenter::OnWindowLoaded(QuestTaskDetailsWindow& window) {
    window.Init(*this, ToResetTimeText(LocalUtcOffset(_time.UtcNow())));
}

} // namespace meta
