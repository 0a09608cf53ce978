#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "framework/Prelude.h"

namespace data {

/// Creates objects from their templates, and keeps released ones in pools: by class for the typed operations, by name
/// for the others. A pooled object keeps whatever its last user left on it, apart from its placement and activation.
class IPrefabFactory {
public:
    virtual ~IPrefabFactory() = default;

    /// The template is the class's `DefaultPrefab`, or else `pathToFolder` + `name`; the name defaults to the class's.
    template <class T>
    T& Create(SceneObject* parent, const std::string& pathToFolder = {}, const std::string& name = {}) {
        return CreateTyped(Describe<T>(pathToFolder, name), parent).template RequireComponent<T>();
    }

    template <class T>
    T& Get(SceneObject* parent, const std::string& pathToFolder = {}, const std::string& prefabName = {}) {
        return GetTyped(Describe<T>(pathToFolder, prefabName), parent).template RequireComponent<T>();
    }

    template <std::derived_from<Component> T>
    void Release(T& obj) {
        ReleaseTyped(obj.Object(), typeid(T));
    }

    void Destroy(Component& obj) { Destroy(obj.Object()); }

    virtual SceneObject& Create(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                                std::optional<Vector3> position = {}) = 0;
    virtual SceneObject& Get(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                             std::optional<Vector3> position = {}) = 0;
    void Release(SceneObject& obj) { Release(obj, obj.Name()); }
    virtual void Release(SceneObject& obj, const std::string& name) = 0;
    virtual void Destroy(SceneObject& obj) = 0;

    /// A component class and where its template is.
    struct TypedPrefab {
        const std::type_info& Class;
        std::string Path;
        std::string Name;
    };

    template <class T>
    static TypedPrefab Describe(const std::string& pathToFolder = {}, const std::string& name = {}) {
        const std::string& objectName = name.empty() ? TypeName<T>() : name;
        if constexpr (requires { T::DefaultPrefab; })
            return {typeid(T), std::string(T::DefaultPrefab.PrefabPath), objectName};
        else
            return {typeid(T), pathToFolder + objectName, objectName};
    }

protected:
    virtual SceneObject& CreateTyped(const TypedPrefab& prefab, SceneObject* parent) = 0;
    virtual SceneObject& GetTyped(const TypedPrefab& prefab, SceneObject* parent) = 0;
    virtual void ReleaseTyped(SceneObject& obj, const std::type_info& type) = 0;
};

/// Its templates and pools are shared by every instance for the whole run.
class PrefabFactory final : public IPrefabFactory {
public:
    PrefabFactory();

    using IPrefabFactory::Create;
    using IPrefabFactory::Destroy;
    using IPrefabFactory::Get;
    using IPrefabFactory::Release;

    SceneObject& Create(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                        std::optional<Vector3> position = {}) override;
    SceneObject& Get(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                     std::optional<Vector3> position = {}) override;
    void Release(SceneObject& obj, const std::string& name) override;
    void Destroy(SceneObject& obj) override;

    void Prewarm(const std::string& pathToFolder, const std::string& name, int count);
    void Prewarm(const TypedPrefab& prefab, int count);

    template <class T>
        requires requires { T::DefaultPrefab; }
    void Prewarm(int count) {
        Prewarm(Describe<T>(), count);
    }

    /// Logs, as one error, how many objects of each kind were made and how many wait in their pool.
    static void LogCreatedItemsInfo();

private:
    SceneObject& CreateTyped(const TypedPrefab& prefab, SceneObject* parent) override;
    SceneObject& GetTyped(const TypedPrefab& prefab, SceneObject* parent) override;
    void ReleaseTyped(SceneObject& obj, const std::type_info& type) override;

    Ref<SceneObject> _poolContainer;
};

} // namespace data
