/*
 * Clones templates into scene objects and reuses released ones. Getting takes the newest living
 * object from a pool and clones only when there is none; releasing deactivates the object and
 * parks it under the factory's container. Objects are pooled either by prefab name or by class,
 * and must go back under the same name or type they were taken with. The pools themselves lie in
 * Local storage, not in the factory.
 */
#include "data/prefabs/PrefabFactory.h"

#include "data/config/MissingNames.h"
#include "engine/assets/Resources.h"

namespace data {
namespace {

struct Pool {
    std::vector<Ref<SceneObject>> Released;
    // Counts clones made, not reuses, and does not fall when an object is destroyed.
    int Created = 0;
    /// For a class: the first template loaded for it, which stays its template.
    Ref<SceneObject> Template;

    /// The newest object that still exists, placed under `parent` and not yet active.
    SceneObject* Take(SceneObject* parent) {
        SceneObject* object = nullptr;
        // The pop runs after the body, so the object taken leaves the list along with any
        // destroyed ones passed over on the way.
        for (; !object && !Released.empty(); Released.pop_back())
            object = Released.back().Get();
        if (!object)
            return nullptr;
        object->SetParent(parent, !object->IsRect());
        if (object->IsRect()) {
            // The last user may have scaled or moved the object, so a rect starts again at scale 1
            // and the parent's origin.
            object->SetLocalScale(Vector3(1));
            object->SetLocalPosition({});
        }
        return object;
    }

    // The container as parent does not alone prove that an object is pooled, because Prewarm
    // clones straight into it. Hence the list is searched as well, but only for objects already
    // under the container.
    void Put(SceneObject& object, SceneObject* container) {
        // Pooled twice, it would be handed to two users.
        if (!object.IsAlive() ||
            (object.Parent() == container && std::ranges::count(Released, Ref<SceneObject>(object)) > 0))
            return;
        object.SetActive(false);
        object.SetParent(container, !object.IsRect());
        Released.emplace_back(object);
    }
};

struct Pools {
    // The folder is not part of the key, so prefabs of the same name in two folders would share a
    // pool.
    OrderedMap<std::string, Pool> ByName;
    OrderedMap<std::string, Pool> ByClass;
};

Pool& PoolOf(const std::string& name) {
    return Local<Pools>().ByName[name];
}

Pool& PoolOf(const std::type_info& type) {
    return Local<Pools>().ByClass[ShortTypeName(type)];
}

SceneObject& Load(const std::string& path) {
    if (SceneObject* original = Resources::FindTemplate(path))
        return *original;
    Fail("Can't find GameObject at path 'Resources/{0}'", path);
}

/// The same, and a tree that a table names is told by the row that names it too.
SceneObject& Load(const std::string& folder, const std::string& name) {
    if (SceneObject* original = Resources::FindTemplate(folder + name))
        return *original;
    // Reached only after a failed lookup. The hook may be unset, and then there is no row to
    // report.
    const IPathSources* sources = Hooks::Find<IPathSources>();
    if (const std::optional<NameSource> source = sources ? sources->WhoNamesTree(folder, name) : std::nullopt)
        Fail("Can't find GameObject at path 'Resources/{0}{1}': {2}", folder, name,
             MissingPathText(*source, folder, name));
    // With no row to name, the plain overload repeats the lookup and fails with the path alone.
    return Load(folder + name);
}

std::string Report(const OrderedMap<std::string, Pool>& pools, fmt::string_view lineFormat) {
    std::vector<std::string> names = pools.Keys();
    // Most created first; the stable sort keeps equal counts in the order of the map.
    std::ranges::stable_sort(names, std::greater(), [&](const std::string& name) { return pools.at(name).Created; });
    std::string report;
    for (const std::string& name : names)
        report += fmt::format(fmt::runtime(lineFormat), name, pools.at(name).Created, pools.at(name).Released.size());
    return report;
}

} // namespace

PrefabFactory::PrefabFactory() : _poolContainer(SceneObject::Create("Pools")) {
    _poolContainer->SetActive(false);
}

SceneObject& PrefabFactory::Create(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                                   std::optional<Vector3> position) {
    const SceneObject& original = Load(pathToFolder, prefabName);
    // Counted after the load, so a missing template adds nothing.
    ++PoolOf(prefabName).Created;
    return original.Clone(parent, [&](SceneObject& object) {
        object.SetName(prefabName);
        // Without a position, the clone keeps the template's own placement and rotation.
        if (position) {
            object.SetPosition(*position);
            object.SetRotation({});
        }
    });
}

SceneObject& PrefabFactory::Get(SceneObject* parent, const std::string& pathToFolder, const std::string& prefabName,
                                std::optional<Vector3> position) {
    SceneObject* object = PoolOf(prefabName).Take(parent);
    if (!object)
        return Create(parent, pathToFolder, prefabName, position);
    object->SetName(prefabName);
    // Unlike in Create, the rotation is reset even without a position, because the last user may
    // have turned the object.
    object->SetRotation({});
    if (position)
        object->SetPosition(*position);
    // Take returns the object inactive; activating it last means it is already named and placed
    // when it wakes.
    object->SetActive(true);
    return *object;
}

void PrefabFactory::Release(SceneObject& obj, const std::string& name) {
    PoolOf(name).Put(obj, _poolContainer.Get());
}

void PrefabFactory::Destroy(SceneObject& obj) {
    obj.Destroy();
}

SceneObject& PrefabFactory::CreateTyped(const TypedPrefab& prefab, SceneObject* parent) {
    Pool& pool = PoolOf(prefab.Class);
    // The path is read only for the first clone of a class. Later calls clone the stored template,
    // even if they bring another path.
    if (!pool.Template)
        pool.Template = Load(prefab.Path);
    ++pool.Created;
    return pool.Template->Clone(parent, [&](SceneObject& object) { object.SetName(prefab.Name); });
}

SceneObject& PrefabFactory::GetTyped(const TypedPrefab& prefab, SceneObject* parent) {
    SceneObject* object = PoolOf(prefab.Class).Take(parent);
    if (!object)
        return CreateTyped(prefab, parent);
    // Name and rotation stay as the last user left them; only Get resets those.
    object->SetActive(true);
    return *object;
}

void PrefabFactory::ReleaseTyped(SceneObject& obj, const std::type_info& type) {
    PoolOf(type).Put(obj, _poolContainer.Get());
}

void PrefabFactory::Prewarm(const std::string& pathToFolder, const std::string& name, int count) {
    // Create is called directly because Get would take back the object just released: a count of 5
    // would then give one object, not five.
    for (int i = 0; i < count; ++i)
        Release(Create(_poolContainer.Get(), pathToFolder, name), name);
}

void PrefabFactory::Prewarm(const TypedPrefab& prefab, int count) {
    for (int i = 0; i < count; ++i)
        ReleaseTyped(CreateTyped(prefab, _poolContainer.Get()), prefab.Class);
}

void PrefabFactory::LogCreatedItemsInfo() {
    const auto& pools = Local<Pools>();
    // With 10 created and 4 in the pool, the other 6 are in use or destroyed.
    Log::Error("Created objects info:\n" + Report(pools.ByName, "{0} -  {1} created, {2} in pool\n") +
               "\nCreated components info:\n" + Report(pools.ByClass, "{0} - {1} created, {2} in pool\n"));
}

} // namespace data
