#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace battle {

/// The line that the Bughai skill draws across the battlefield.
class BughaiSkillView final : public Component {
public:
    /// The line is drawn only when the damage rectangle has both its corners.
    void Draw(std::optional<Vector3> bottomLeft, std::optional<Vector3> topRight, Vector3 targetPosition);
    void Disable();

private:
    Vector3 _lineSpeedStartPosition;
    float _lineSpeedScaler = 1;
    float _startLineScale = 0.7f;
    Ref<ParticleSystem> _skillLineParticle;

    FIELDS(_lineSpeedStartPosition, _lineSpeedScaler, _startLineScale, _skillLineParticle)
};

} // namespace battle
