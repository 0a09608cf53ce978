/*
 * Draws a chain as separate line objects between neighbouring targets, each destroyed after the
 * time that the concrete view gives.
 */
#include "battle/frame/views/ChainViews.h"

#include "battle/frame/views/FxContainer.h"
#include "engine/render/LineRenderer.h"

namespace battle {

REGISTER_COMPONENT(LaserView)
REGISTER_COMPONENT(LightningView)

namespace {

Task<> DestroyAfter(Ref<SceneObject> object, float seconds) {
    // The object may be destroyed during the wait, hence the test after it.
    co_await Delay(seconds);
    if (object)
        object->Destroy();
}

} // namespace

void ChainView::AddTarget(FxContainer& target) {
    _targets.emplace_back(target);
}

void ChainView::RemoveTargets(int count) {
    // The clamp keeps the size from going below zero: removing 5 of 3 leaves 0.
    _targets.resize(TargetsCount() - math::Clamp(count, 0, TargetsCount()));
}

void ChainView::CreateEffect() const {
    std::optional<Vector3> from;
    for (const Ref<FxContainer>& target : _targets) {
        // A unit that died earlier in the chain waits in its pool, which is no place to draw to.
        if (!target || !target->Object().IsActiveInHierarchy())
            continue;
        const Vector3 to = target->Object().Position() + math::Up * _yOffset;
        // The first live target only sets the start. With B inactive, A, B, C give one line from A
        // to C.
        if (from) {
            auto& line = SceneObject::Create("Lightning").AddComponent<LineRenderer>();
            line.SetMaterial(_lightningMaterial);
            line.SetWidth(_lineWidth);
            line.SetPositions({*from, to});
            Forget(DestroyAfter(line.Object(), LineSeconds()));
        }
        from = to;
    }
}

} // namespace battle
