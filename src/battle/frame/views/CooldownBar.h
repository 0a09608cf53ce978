#pragma once

#include "framework/Prelude.h"

namespace ui {
class SpriteProgressBar;
}

namespace battle {

/// Shows how near a champion's next attack is.
class CooldownBar final : public Component {
public:
    bool IsInitialized() const;
    /// From 0 to 1.
    void SetValue(float value);

private:
    void OnStart() override;

    Ref<ui::SpriteProgressBar> _spriteProgressBar;
    bool _isInitialized = false;

    FIELDS(_spriteProgressBar)
};

} // namespace battle
