#pragma once

#include "framework/Prelude.h"

namespace data {

class IPrefabFactory;

/// Plays pooled effects in the world, and returns each to its pool after a span of game time.
class VfxFactory : public Owner {
public:
    static constexpr const char* Folder = "Vfx/";

    INJECT(VfxFactory(IPrefabFactory& prefabFactory)) : _prefabFactory(prefabFactory) {}

    SceneObject& SpawnVfx(const std::string& vfxName, SceneObject* parent = nullptr, float destroyAfterSeconds = 3);
    SceneObject& SpawnVfxAt(const std::string& vfxName, Vector3 position, SceneObject* parent = nullptr,
                            float destroyAfterSeconds = 3);

private:
    SceneObject& SetupParticles(SceneObject& vfx, float destroyAfterSeconds);
    Task<> ReleaseAfter(Ref<SceneObject> vfx, float seconds);

    IPrefabFactory& _prefabFactory;
};

} // namespace data
