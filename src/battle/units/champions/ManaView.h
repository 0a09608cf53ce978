#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace ui {
class SpriteProgressBar;
}

namespace battle {

/// A champion's mana bar, and the sparkle that says it is full.
class ManaView final : public Component {
public:
    void SetReadyToUse();
    void SetNotReadyToUse();

    Ref<ui::SpriteProgressBar> ManaBar;
    Ref<ParticleSystem> ReadyToUseParticle;

private:
    bool _isPlaying = true;

    FIELDS(ManaBar, ReadyToUseParticle)
};

} // namespace battle
