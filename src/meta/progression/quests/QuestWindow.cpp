/*
 * Passes clicks in the quest window on to the receiver given to Init, and writes the remaining
 * times into the labels. It makes no decisions of its own.
 */
#include "meta/progression/quests/QuestWindow.h"

#include "data/localization/LocalizationService.h"

namespace meta {

REGISTER_COMPONENT(QuestWindow)

void QuestWindow::Init(IQuestWindowEventReceiver& eventReceiver) {
    _eventReceiver = eventReceiver;
    // The lambdas capture the window, so the receiver is looked up at the time of the click.
    for (const auto& button : _closeButtons)
        button->SetClickAction([this] { _eventReceiver->OnCloseClicked(); });
    _infoButton->SetClickAction([this] { _eventReceiver->OnInfoButtonClicked(); });
}

void QuestWindow::UpdateTimers(TimeSpan weeklyTime, TimeSpan dailyTime,
                               const std::string& newQuestsLocalizationKey) const {
    using data::LocalizationService;
    const std::string dailyText = LocalizationService::GetTimeSpanString(dailyTime);
    _weeklyTimeLabel->SetText(LocalizationService::GetTimeSpanString(weeklyTime));
    _dailyTimeLabel->SetText(dailyText);
    _newQuestsLabel->SetText(LocalizationService::Localize(newQuestsLocalizationKey, dailyText));
}

void QuestWindow::OnPointerClick(const PointerEvent& /*event*/) {
    // The buttons get their actions in Init, but a click on the window itself can come earlier, so
    // this path needs the check.
    if (_eventReceiver)
        _eventReceiver->OnWindowAndAnyButtonClicked();
}

} // namespace meta
