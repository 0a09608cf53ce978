#pragma once

#include "engine/canvas/TextField.h"
#include "ui/buttons/ButtonListener.h"

namespace framework {
class ITimeService_Debug;
}

namespace app {

class TimeCheatsView final : public Component {
public:
    Ref<TextField> OffsetInputField;
    Ref<Label> CurrentTime;
    Ref<Label> OffsetTime;
    Ref<ui::ButtonListener> AddDaysButton;
    Ref<ui::ButtonListener> AddHoursButton;
    Ref<ui::ButtonListener> AddMinutesButton;

    FIELDS(OffsetInputField, CurrentTime, OffsetTime, AddDaysButton, AddHoursButton, AddMinutesButton)
};

/// Shows the game's clock, and moves it for the rest of the run.
class TimeCheatsPresenter final : public Owner {
public:
    INJECT(TimeCheatsPresenter(TimeCheatsView& view, ITimeService_Debug& time));

private:
    void AddOffset(TimeSpan unit);
    /// None for a text that is no number, or that would take the clock too far.
    std::optional<TimeSpan> ReadOffset(TimeSpan unit) const;
    Task<> ShowClock();

    Ref<TimeCheatsView> _view;
    ITimeService_Debug& _time;
};

} // namespace app
