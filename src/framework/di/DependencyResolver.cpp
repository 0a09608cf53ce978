/*
 * Builds services by running creators that ask back for their parameters through Construction, so
 * one request can recurse through a whole graph. Classes found through a registration pass through
 * ResolveInstance, which keeps one record for each in _singletons; other classes go straight to
 * Create and are not kept. Store turns the types that a constructor received into links from
 * consumer to service. Disposal reads those links to take consumers first, and the serial numbers
 * to free memory newest first.
 */
#include "framework/di/DependencyResolver.h"

namespace framework {
namespace {

// The checks run when the creator is called, not when it is made, so an abstract class can still
// come from a resolve function, which Create tries first. The creator holds a reference, so info
// must outlive it.
DependencyResolver::Creator CreatorOf(const ClassInfo& info) {
    return [&info](Construction& construction) {
        if (info.IsAbstract)
            Fail("{0} Can't create an abstract object of type {1}", LatticeEngineTag, info.Class->FullName());
        if (!info.Create)
            Fail("{0} Constructor is not public for type {1}", LatticeEngineTag, info.Class->FullName());
        return info.Create(construction);
    };
}

} // namespace

/// The record of one singleton, with the singletons that it received as constructor arguments.
struct DependencyResolver::ClassMetaInfo {
    Instance Object;
    LifeToken Life;
    // Counts up from 1 as records are stored. A service is stored before the consumer whose
    // constructor asked for it, so it has the smaller number.
    int Serial = 0;
    // How many links from other records point here. Disposing a consumer takes its links away.
    int Referers = 0;
    // Weak, so that a consumer's record does not keep alive a record that _singletons has dropped.
    std::vector<std::weak_ptr<ClassMetaInfo>> Childs;

    void AddChild(const std::shared_ptr<ClassMetaInfo>& child) {
        ++child->Referers;
        Childs.push_back(child);
    }

    void Dispose() {
        // The exchange empties the list, so a second call cannot lower the same counts again.
        for (const auto& link : std::exchange(Childs, {})) {
            if (const auto child = link.lock())
                --child->Referers;
        }
        // A service that the scene owns may be gone already.
        if (Object.Disposable && (!Life.IsSet() || Life.Target()))
            Log::Guard([this] { Object.Disposable->Dispose(); });
        if (Object.AsOwner && Object.IsOwned())
            Object.AsOwner->Retire();
    }
};

/// The services disposed in this frame. Newest go first, so no destructor outlives what its constructor received.
struct DependencyResolver::Graveyard {
    std::map<int, Instance> BySerial;

    ~Graveyard() {
        // Reset one by one because the map's own destructor promises no order. An object that is
        // still shared elsewhere lives on.
        for (auto entry = BySerial.rbegin(); entry != BySerial.rend(); ++entry)
            entry->second.Object.reset();
    }
};

DependencyResolver::DependencyResolver(bool monitorTempDependencies)
    : _monitorTempDependencies(monitorTempDependencies) {}

// Frees what is still stored without calling Dispose on it; the graveyard serves here only for its
// order.
DependencyResolver::~DependencyResolver() {
    Graveyard graveyard;
    for (const auto& [type, record] : _singletons)
        graveyard.BySerial[record->Serial] = std::move(record->Object);
}

void DependencyResolver::AddResolveFunction(Type implementation, std::function<Instance()> function) {
    _resolveFunctions.emplace(implementation, std::move(function));
}

bool DependencyResolver::CanResolve(ClassInfo::Parameter parameter) const {
    return _container.Contains(parameter.Wanted) || (!parameter.IsCollection && _singletons.contains(parameter.Wanted));
}

std::shared_ptr<void> DependencyResolver::ResolveOrCreate(const ClassInfo& info) {
    return ResolveOrCreate(info.Class, CreatorOf(info));
}

// The lookup goes by service type. A class registered as itself gives its singleton, and the
// creator, with any explicit arguments in it, matters only the first time. A type served by
// another class goes to ResolveService, which ignores the creator. A class registered only behind
// an interface has no entry of its own, so asking for it directly builds a new object.
std::shared_ptr<void> DependencyResolver::ResolveOrCreate(Type type, const Creator& create) {
    if (const Dependency* dependency = _container.TryGetDependency(type)) {
        const bool isOwnImplementation = dependency->GetConcreteType().Info->Class == type;
        return isOwnImplementation ? ResolveInstance(type, create).Object : ResolveService(type, nullptr);
    }
    // A transient gets no record, so the types it received are discarded and it does not count as
    // a referer of any service.
    std::vector<Type> received;
    const Instance transient = Create(type, create, received);
    if (_monitorTempDependencies)
        OnTempCreated.Invoke({type, transient.Object}, nullptr);
    return transient.Object;
}

std::shared_ptr<void> DependencyResolver::ResolveService(Type service, Type root) {
    const Dependency* dependency = _container.TryGetDependency(service);
    if (!dependency && root)
        Fail("{0} Can't find dependency of type {1} in class {2}!", LatticeEngineTag, service->FullName(),
             root->FullName());
    if (!dependency)
        Fail("{0} Can't find dependency of type {1}!", LatticeEngineTag, service->FullName());
    const Implementation implementation = dependency->GetConcreteType();
    const auto& object = ResolveInstance(implementation.Info->Class, CreatorOf(*implementation.Info)).Object;
    // The result shares ownership with the stored object but points to its service part, whose
    // address can differ under multiple inheritance.
    return {object, implementation.AsService(object.get())};
}

std::vector<void*> DependencyResolver::ResolveCollection(Type element) {
    Dependency* dependency = _container.TryGetDependency(element);
    if (!dependency)
        Fail("{0} Can't find collection for type {1}", LatticeEngineTag, element->FullName());
    std::vector<void*> elements;
    // Works on a copy of the list, because constructors run inside the loop and one that registers
    // another implementation could reallocate the original.
    for (const Implementation& implementation : std::vector(dependency->ConcreteTypes())) {
        const Instance& instance = ResolveInstance(implementation.Info->Class, CreatorOf(*implementation.Info));
        elements.push_back(implementation.AsService(instance.Object.get()));
    }
    // Closed only after the loop, so a constructor that throws leaves the service open for
    // registration.
    dependency->ResolveCollection();
    return elements;
}

const Instance& DependencyResolver::ResolveInstance(Type implementation, const Creator& create) {
    if (const auto* stored = _singletons.Find(implementation))
        return (*stored)->Object;
    // A class is stored only once its constructor has returned. Meeting it here therefore means
    // that it asked for itself, directly or through others, and the recursion would not end.
    if (std::ranges::count(_beingCreated, implementation) > 0)
        Fail("{0} There is a cycle of constructors: {1}", LatticeEngineTag,
             CycleToString(_beingCreated, implementation));

    std::vector<Type> received;
    Instance instance;
    _beingCreated.push_back(implementation);
    try {
        instance = Create(implementation, create, received);
    } catch (...) {
        // Without this, the next request for the class after a failed attempt would be reported as
        // a cycle.
        _beingCreated.pop_back();
        throw;
    }
    _beingCreated.pop_back();
    return Store(implementation, std::move(instance), received);
}

Instance DependencyResolver::Create(Type type, const Creator& create, std::vector<Type>& received) {
    if (const auto function = _resolveFunctions.find(type); function != _resolveFunctions.end()) {
        // An object from a resolve function leaves received empty, so its record gets no links. A
        // null result is logged and the constructor is tried instead.
        if (Instance instance = function->second(); instance.Object)
            return instance;
        Log::Error("{0} There is resolve function for {1} but it returns null", LatticeEngineTag, type->FullName());
    }
    Construction construction(*this, type);
    Instance instance = create(construction);
    received = construction.Received();
    return instance;
}

const Instance& DependencyResolver::Store(Type type, Instance instance, const std::vector<Type>& received) {
    // Read before the next statement moves the instance away.
    const LifeToken life = instance.AsOwner ? instance.AsOwner->Life() : LifeToken();
    const auto record = std::make_shared<ClassMetaInfo>(ClassMetaInfo{std::move(instance), life, ++_storedCount});
    // If the class is already stored, the new record is dropped and the caller gets the earlier
    // instance.
    if (_singletons.TryAdd(type, record)) {
        for (const Type parameter : received) {
            // A received type without a record of its own makes no link.
            if (const auto* child = _singletons.Find(parameter))
                record->AddChild(*child);
        }
    }
    return _singletons.at(type)->Object;
}

void DependencyResolver::ResolveAll(const DependencyContainer& container) {
    for (const Dependency& dependency : container.GetAllDependencies()) {
        for (const Implementation& implementation : dependency.ConcreteTypes())
            ResolveInstance(implementation.Info->Class, CreatorOf(*implementation.Info));
    }
}

// A class behind two services has one record and is listed once. A second entry would send
// DisposeSingletons looking for a record that it had already erased.
std::vector<Type> DependencyResolver::StoredTypes(const DependencyContainer& container) const {
    std::vector<Type> types;
    for (const Dependency& dependency : container.GetAllDependencies()) {
        for (const Implementation& implementation : dependency.ConcreteTypes()) {
            const Type type = implementation.Info->Class;
            if (_singletons.contains(type) && std::ranges::count(types, type) == 0)
                types.push_back(type);
        }
    }
    return types;
}

std::vector<DependencyResolver::Singleton>
DependencyResolver::GetSingletons(const DependencyContainer& container) const {
    std::vector<Singleton> singletons;
    for (const Type type : StoredTypes(container))
        singletons.push_back({type, _singletons.at(type)->Object.Object});
    return singletons;
}

std::vector<DependencyResolver::Singleton> DependencyResolver::GetAllSingletons() const {
    std::vector<Singleton> singletons;
    for (const auto& [type, record] : _singletons)
        singletons.push_back({type, record->Object.Object});
    return singletons;
}

void DependencyResolver::Dispose(DependencyContainer& container) {
    // Comes first because DisposeContainer empties the container from which StoredTypes reads the
    // classes.
    DisposeSingletons(StoredTypes(container));
    _container.DisposeContainer(container);
}

void DependencyResolver::Dispose() {
    // The last module added goes first. The copied pointer keeps its container alive while
    // DisposeContainer removes the list's own one.
    while (!_container.Containers().empty())
        Dispose(*std::shared_ptr(_container.Containers().back()));
    // What remains was stored outside the modules, for example through AddResolved.
    DisposeSingletons(_singletons.Keys());
    _container.Dispose();
    OnTempCreated.Clear();
}

void DependencyResolver::DisposeSingletons(std::vector<Type> types) {
    // While an earlier graveyard still waits to be freed, this call adds to it, so that newest
    // first holds across modules disposed together.
    auto graveyard = _graveyard.lock();
    if (!graveyard)
        _graveyard = graveyard = std::make_shared<Graveyard>();
    std::vector<const void*> disposed;
    while (!types.empty()) {
        // Chosen anew each round, because disposing a record lowers the counts of its children. If
        // A received B and B received C, the counts are 0, 1, 1; disposing A brings B to 0, then B
        // does the same for C. A service whose consumer is not in the list keeps a higher count
        // and is still disposed, only later.
        const auto next =
            std::ranges::min_element(types, {}, [this](Type type) { return _singletons.at(type)->Referers; });
        const auto record = _singletons.at(*next);
        record->Dispose();
        disposed.push_back(record->Object.Whole);
        graveyard->BySerial[record->Serial] = record->Object;
        _singletons.erase(*next);
        types.erase(next);
    }
    std::ranges::for_each(disposed, Hooks::Forget);
    // Handed over last, so that what the services gave up for freeing goes while they still exist.
    Engine::Current().FreeLater(std::move(graveyard));
}

std::string CycleToString(const std::vector<Type>& path, Type closing) {
    std::string text;
    // Starts at the first occurrence of the closing type, so classes that merely lead into the
    // cycle are left out.
    for (auto type = std::ranges::find(path, closing); type != path.end(); ++type)
        text += (*type)->ShortName() + "->";
    return text + closing->ShortName();
}

} // namespace framework
