#pragma once

#include "framework/Prelude.h"

namespace battle {

struct VfxPathes {
    static constexpr const char* MonstherDeath = "fx_monster_death";
};

/// The effects running on a view, one for each resource name. They come from the pools.
class FxContainer final : public Component {
public:
    bool Contains(const std::string& path) const { return _fxs.contains(path); }

    /// Neither does anything when the name is taken.
    void Register(const std::string& path, SceneObject& vfx) { _fxs.TryAdd(path, vfx); }
    void SpawnAndRegister(const std::string& path, std::optional<Vector3> scale = std::nullopt);

    /// Plays "Vfx/`path`" on this object, without keeping track of it.
    SceneObject& SpawnVfx(const std::string& path, std::optional<Vector3> scale = std::nullopt);

    void UnregisterAndReleaseFx(const std::string& path);
    void UnregisterAll();

private:
    OrderedMap<std::string, Ref<SceneObject>> _fxs;
};

} // namespace battle
