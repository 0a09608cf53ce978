#pragma once

#include "data/localization/TextWrapper.h"

namespace ui {

/// A label that shows the time left.
class TimerWidget final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// With a key, the time takes the place of "%val%" in that key's text.
    void SetEndTime(TimeSpan timeLeft, std::string_view localizationKey = {});
    void SetText(std::string text) { _timeLabel->SetText(std::move(text)); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    Ref<data::TextWrapper> _timeLabel;

    FIELDS(_timeLabel)
};

} // namespace ui
