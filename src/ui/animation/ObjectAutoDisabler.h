#pragma once

#include "framework/Prelude.h"

namespace ui {

/// Shows its object for a while.
class ObjectAutoDisabler final : public Component {
public:
    /// In seconds of game time; with 0 or less the object stays.
    void ShowWithLifetime(std::optional<float> lifetime = std::nullopt);
    void Disable();

private:
    void OnDisable() override;

    float _autoDisableTime = 2;
    CancellationSource _cts;

    FIELDS(_autoDisableTime)
};

} // namespace ui
