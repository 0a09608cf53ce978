/*
 * Takes effects from the pool, restarts their particles and launches a timed task that hands each
 * one back. Both spawn methods end in `SetupParticles`, so a caller gets the object at once and
 * need not release it.
 */
#include "data/prefabs/VfxFactory.h"

#include "data/prefabs/PrefabFactory.h"
#include "engine/render/ParticleSystem.h"

namespace data {

SceneObject& VfxFactory::SpawnVfx(const std::string& vfxName, SceneObject* parent, float destroyAfterSeconds) {
    return SetupParticles(_prefabFactory.Get(parent, Folder, vfxName), destroyAfterSeconds);
}

SceneObject& VfxFactory::SpawnVfxAt(const std::string& vfxName, Vector3 position, SceneObject* parent,
                                    float destroyAfterSeconds) {
    return SetupParticles(_prefabFactory.Get(parent, Folder, vfxName, position), destroyAfterSeconds);
}

SceneObject& VfxFactory::SetupParticles(SceneObject& vfx, float destroyAfterSeconds) {
    if (auto* particles = vfx.GetComponent<ParticleSystem>())
        particles->Restart();
    Launch(ReleaseAfter(vfx, destroyAfterSeconds));
    return vfx;
}

Task<> VfxFactory::ReleaseAfter(Ref<SceneObject> vfx, float seconds) {
    // Whoever asked for it may resize it, and the next user may not.
    const Vector3 scale = vfx->LocalScale();
    co_await Delay(seconds);
    // The object can be gone after the wait, so the reference is tested before use.
    if (!vfx)
        co_return;
    // Pooled objects keep their state, so particles and scale are reset before `Release`.
    if (auto* particles = vfx->GetComponent<ParticleSystem>())
        particles->StopAndClear();
    vfx->SetLocalScale(scale);
    _prefabFactory.Release(*vfx);
}

} // namespace data
