#pragma once

#include "framework/Prelude.h"

namespace ui {

/// Finds what a tutorial step points at: by hierarchy path, or by a "%" key registered while the game runs.
class TutorialTargetObjectFinder final : public Tracked {
public:
    using Finder = std::function<SceneObject*(const std::string& argument)>;

    /// A key that is already registered is an error.
    void AddDynamicTarget(const std::string& key, SceneObject& target) { _dynamicTargets.Add(key, target); }
    void RemoveDynamicTarget(const std::string& key) { _dynamicTargets.erase(key); }
    /// Serves the paths made of the key, one separator and an argument.
    void AddTargetFinder(const std::string& key, Finder finder) { _targetFinders.Add(key, std::move(finder)); }
    void RemoveTargetFinder(const std::string& key) { _targetFinders.erase(key); }

    static bool IsPatternPath(std::string_view path) { return path.starts_with('%'); }
    /// Null when there is none. A plain path finds only active objects, and may start anywhere unless it begins with
    /// "/".
    SceneObject* FindTargetObject(const std::string& path) const;

private:
    OrderedMap<std::string, Ref<SceneObject>> _dynamicTargets;
    OrderedMap<std::string, Finder> _targetFinders;
};

} // namespace ui
