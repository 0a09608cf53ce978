/*
 * Resolves a step's target path to a scene object, through the registered keys if it begins with
 * "%" and otherwise by walking down the scene tree.
 */
#include "ui/tutorial/TutorialTargetObjectFinder.h"

namespace ui {
namespace {

SceneObject* FindActive(const std::vector<SceneObject*>& candidates, std::string_view path, bool mayStartDeeper) {
    const size_t slash = path.find('/');
    for (SceneObject* object : candidates) {
        if (!object->IsActiveInHierarchy())
            continue;
        SceneObject* found = nullptr;
        // After the first name has matched, each further name must be a direct child, hence the
        // false.
        if (object->Name() == path.substr(0, slash))
            found = slash == path.npos ? object : FindActive(object->Children(), path.substr(slash + 1), false);
        if (!found && mayStartDeeper)
            found = FindActive(object->Children(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

SceneObject* TutorialTargetObjectFinder::FindTargetObject(const std::string& path) const {
    if (!IsPatternPath(path)) {
        const bool isAbsolute = path.starts_with('/');
        return FindActive(Scene::Roots(), std::string_view(path).substr(isAbsolute ? 1 : 0), !isAbsolute);
    }
    if (const Ref<SceneObject>* target = _dynamicTargets.Find(path))
        return target->Get();
    // The first registered key that is a prefix wins. With key "%unit", "%unit 5" passes "5"; the
    // min keeps substr in range when the path is the bare key.
    for (const auto& [key, find] : _targetFinders) {
        if (path.starts_with(key))
            return find(std::string(strings::Trim(path.substr(std::min(key.size() + 1, path.size())))));
    }
    return nullptr;
}

} // namespace ui
