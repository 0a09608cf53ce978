#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Every object of the running engine, and the passes that update their components.
/// A loaded scene is simply a root object, named after its file (see `Resources::LoadScene`).
class Scene {
public:
    static const std::vector<SceneObject*>& Roots() { return Top().Children(); }

    /// Follows a path that starts with a root's name.
    static SceneObject* Find(std::string_view path) { return Top().Find(path); }

    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        return Top().GetComponentInChildren<T>(includeInactive);
    }

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        return Top().GetComponentsInChildren<T>(includeInactive);
    }

    /// The inactive parent of loaded templates; searches never look under it.
    static SceneObject& Templates();

private:
    friend class Component;
    friend class SceneObject;
    struct State;

    static SceneObject& Top();
    static void Schedule(Component& component);
};

/// Clones the component's object and returns the copy's counterpart.
template <class T>
T& Instantiate(const T& original, SceneObject* parent) {
    return original.Object().Clone(parent).template RequireComponent<T>();
}

} // namespace engine
