/*
 * Spawns pooled effects under a view's object and keeps those that are registered by name, so that
 * they can be returned to the pool one by one or together. The prefab factory is resolved at each
 * use.
 */
#include "battle/frame/views/FxContainer.h"

#include "battle/frame/views/Registrars.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/render/ParticleSystem.h"
#include "framework/di/DiWrapper.h"

namespace battle {

REGISTER_COMPONENT(FxContainer)
DEFINE_REGISTRAR(FxContainerRegistrar, FxContainer, battle::FxContainer, FxContainer)

namespace {

data::IPrefabFactory& Prefabs() {
    return DiWrapper::Resolver().Get<data::IPrefabFactory>();
}

void Release(const Ref<SceneObject>& vfx) {
    if (vfx)
        Prefabs().Release(*vfx);
}

} // namespace

void FxContainer::SpawnAndRegister(const std::string& path, std::optional<Vector3> scale) {
    // Checked before spawning: Register ignores a taken name, and the new effect would then play
    // without anyone tracking it.
    if (!Contains(path))
        Register(path, SpawnVfx(path, scale));
}

// A pooled effect may still carry the place, scale and particles of its last use, so all three are
// set anew; without a given scale it gets 1 on each axis. UnregisterAll does not return an effect
// spawned directly through here.
SceneObject& FxContainer::SpawnVfx(const std::string& path, std::optional<Vector3> scale) {
    SceneObject& vfx = Prefabs().Get(&Object(), "Vfx/", path);
    vfx.SetPosition(Object().Position());
    vfx.SetLocalScale(scale.value_or(Vector3(1)));
    if (auto* particles = vfx.GetComponent<ParticleSystem>())
        particles->Restart();
    return vfx;
}

void FxContainer::UnregisterAndReleaseFx(const std::string& path) {
    Release(_fxs.GetOr(path));
    _fxs.erase(path);
}

void FxContainer::UnregisterAll() {
    // The map is emptied before the first release, so the loop runs over a list that nothing else
    // can reach.
    for (const auto& [path, vfx] : std::exchange(_fxs, {}))
        Release(vfx);
}

} // namespace battle
