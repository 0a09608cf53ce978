#pragma once

#include "engine/canvas/Label.h"

namespace engine {

/// Shows the frame rate and the longest recent frame in a label.
class FrameRateMonitor final : public Component {
private:
    void OnUpdate() override;

    Ref<Label> _label;
    int _frames = 0;
    float _seconds = 0;
    float _longestFrame = 0;

    FIELDS(_label)
};

} // namespace engine
