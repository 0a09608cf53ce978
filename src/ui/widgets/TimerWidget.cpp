/*
 * Turns a time span into the label's text, alone or inside a localized phrase; a negative span is
 * shown as zero.
 */
#include "ui/widgets/TimerWidget.h"

#include "data/localization/LocalizationService.h"

namespace ui {

REGISTER_COMPONENT(TimerWidget)

void TimerWidget::SetEndTime(TimeSpan timeLeft, std::string_view localizationKey) {
    const std::string time = data::LocalizationService::GetTimeSpanString(std::max(timeLeft, TimeSpan{}));
    SetText(localizationKey.empty() ? time : data::LocalizationService::Localize(localizationKey, time));
}

} // namespace ui
