/*
 * Switches two champion visuals on and off: the sparkle of a full mana bar and the stretched line
 * of the Bughai skill.
 */
#include "battle/units/champions/BughaiSkillView.h"
#include "battle/units/champions/ManaView.h"
#include "engine/render/ParticleSystem.h"
#include "ui/bars/ProgressBar.h"

namespace battle {

REGISTER_COMPONENT(ManaView)
REGISTER_COMPONENT(BughaiSkillView)

void ManaView::SetReadyToUse() {
    // The old flag is read while the new one is stored, so repeated calls do not restart the
    // particles.
    if (!std::exchange(_isPlaying, true))
        ReadyToUseParticle->Play();
}

void ManaView::SetNotReadyToUse() {
    if (std::exchange(_isPlaying, false))
        ReadyToUseParticle->Stop();
}

void BughaiSkillView::Draw(std::optional<Vector3> bottomLeft, std::optional<Vector3> topRight, Vector3 targetPosition) {
    if (!bottomLeft || !topRight)
        return;

    SceneObject& line = _skillLineParticle->Object();
    Vector3 scale = line.LocalScale();
    // With the default scales, a target at z = 10 gives 0.7 + 10 * 1 = 10.7; x and y keep their
    // size.
    scale.z = _startLineScale + targetPosition.z * _lineSpeedScaler;
    line.SetPosition(_lineSpeedStartPosition);
    line.SetLocalScale(scale);
    line.SetActive(true);
}

void BughaiSkillView::Disable() {
    _skillLineParticle->Object().SetActive(false);
}

} // namespace battle
