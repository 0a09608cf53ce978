/*
 * Shows the game's clock and shifts it by an offset. The three buttons share one input field and
 * differ only in the unit by which AddOffset multiplies the typed count. The offset lives in the
 * time service, so the label is written from there after each press.
 */
#include "app/cheats/TimeCheats.h"

#include "framework/time/ITimeService.h"

namespace app {
namespace {

// Well under a second, so a new second shows up soon after it starts.
constexpr float ClockPeriodSeconds = 0.3f;
/// Either way. It keeps the clock, and the dates that the game counts from it, well inside the calendar.
constexpr double MaxOffsetDays = 365'000;
constexpr Color RefusedColor{1, 0, 0, 1};

std::string ToOffsetText(TimeSpan offset) {
    // Parts that are zero are left out: one day and five minutes read "Offset: 1d 5m ".
    const auto part = [](int count, const char* unit) { return count == 0 ? "" : std::to_string(count) + unit; };
    return "Offset: " + part(offset.Days(), "d ") + part(offset.Hours(), "h ") + part(offset.Minutes(), "m ") +
           part(offset.Seconds(), "s");
}

} // namespace

REGISTER_COMPONENT(TimeCheatsView)

TimeCheatsPresenter::TimeCheatsPresenter(TimeCheatsView& view, ITimeService_Debug& time) : _view(view), _time(time) {
    view.AddMinutesButton->SetClickAction([this] { AddOffset(TimeSpan::FromMinutes(1)); });
    view.AddHoursButton->SetClickAction([this] { AddOffset(TimeSpan::FromHours(1)); });
    view.AddDaysButton->SetClickAction([this] { AddOffset(TimeSpan::FromDays(1)); });
    Launch(ShowClock());
    view.OffsetInputField->SetText("1");
}

void TimeCheatsPresenter::AddOffset(TimeSpan unit) {
    const std::optional<TimeSpan> offset = ReadOffset(unit);
    _view->OffsetInputField->SetTextColor(offset ? Color::White() : RefusedColor);
    // A refused text adds a zero span, so the offset stays and only the text colour tells of the
    // refusal.
    _time.IncreaseUtcNowOffset(offset.value_or(TimeSpan()));
    _view->OffsetTime->SetText(ToOffsetText(_time.UtcNowOffset()));
}

std::optional<TimeSpan> TimeCheatsPresenter::ReadOffset(TimeSpan unit) const {
    const std::optional<double> count = strings::ParseReal(_view->OffsetInputField->Text());
    // The limit applies to the sum of the present and the new offset, so repeated presses cannot
    // creep past it. It is checked in floating point before a TimeSpan is built from the count.
    if (!count || std::abs(_time.UtcNowOffset().TotalDays() + *count * unit.TotalDays()) > MaxOffsetDays)
        return std::nullopt;
    // Fractions and negative counts work: 1.5 with the hour button gives 5,400 seconds, and -1
    // turns the clock back an hour.
    return TimeSpan::FromSeconds(*count * unit.TotalSeconds());
}

Task<> TimeCheatsPresenter::ShowClock() {
    // The view may go away during the wait, so it is tested again before each use.
    while (_view) {
        const DateTime now = _time.UtcNow();
        _view->CurrentTime->SetText(fmt::format("{0:02}.{1:02}.{2:04} {3}:{4:02}:{5:02}", now.Day(), now.Month(),
                                                now.Year(), now.Hour(), now.Minute(), now.Second()));
        co_await Delay(ClockPeriodSeconds);
    }
}

} // namespace app
