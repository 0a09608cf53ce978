#pragma once

#include "framework/di/DependencyContainer.h"

namespace framework {

inline constexpr std::string_view LatticeEngineTag = "[LatticeEngine]";

/// Creates services by constructor injection, one instance for each registered class, and disposes them with their
/// module. A class that is not registered is built anew for each request and belongs to the caller.
class DependencyResolver {
public:
    using Creator = std::function<Instance(Construction&)>;

    /// A stored instance and its class.
    struct Singleton {
        Type Class = nullptr;
        std::shared_ptr<void> Object;
    };

    explicit DependencyResolver(bool monitorTempDependencies = false);
    DependencyResolver(const DependencyResolver&) = delete;
    DependencyResolver& operator=(const DependencyResolver&) = delete;
    ~DependencyResolver();

    DependencyContainerProvider& Container() { return _container; }

    /// Explicit arguments fill the constructor's parameters by type, in order; the rest are services.
    template <class T, class... Args>
    std::shared_ptr<T> Resolve(Args&&... arguments) {
        if constexpr (IsCollection<T>) {
            return std::make_shared<T>(Construction(*this, nullptr).Get<T>());
        } else if constexpr (sizeof...(Args) == 0) {
            return std::static_pointer_cast<T>(ResolveOrCreate(ClassOf<T>));
        } else {
            return std::static_pointer_cast<T>(ResolveOrCreate(TypeOf<T>, [&](Construction& construction) {
                return detail::Builder<T>::CreateWith(construction, std::forward<Args>(arguments)...);
            }));
        }
    }

    /// A registered service; never a new transient.
    template <class T>
    T& Get() {
        return *static_cast<T*>(ResolveService(TypeOf<T>, nullptr).get());
    }

    template <class T>
    bool CanResolve() const {
        return CanResolve(detail::DescribeParameter<T>());
    }

    /// Registers an existing object, outside any module. Given as a reference, it stays the caller's.
    template <class TInterface, class TImplementation>
    void AddResolved(std::shared_ptr<TImplementation> result) {
        _container.Register<TInterface, TImplementation>();
        AddSingleton(std::move(result));
    }

    template <class TInterface, class TImplementation>
    void AddResolved(TImplementation& result)
        requires std::is_base_of_v<TInterface, TImplementation>
    {
        _container.Register<TInterface, TImplementation>();
        Store(TypeOf<TImplementation>, Instance::Of(&result), {});
    }

    template <class T>
    void AddSingleton(std::shared_ptr<T> result) {
        Store(TypeOf<T>, Instance::Of(std::move(result)), {});
    }

    /// The first function given for a class stays.
    void AddResolveFunction(Type implementation, std::function<Instance()> function);

    void ResolveAll(const DependencyContainer& container);
    std::vector<Singleton> GetSingletons(const DependencyContainer& container) const;
    std::vector<Singleton> GetAllSingletons() const;

    /// Disposes the module's services, consumers first. Their memory is freed at the end of the frame, newest first.
    void Dispose(DependencyContainer& container);
    void Dispose();

    /// Raised for each transient while monitoring is on.
    Event<const Singleton&, const DependencyContainer*> OnTempCreated;

private:
    friend class Construction;
    struct ClassMetaInfo;
    struct Graveyard;

    bool CanResolve(ClassInfo::Parameter parameter) const;
    std::shared_ptr<void> ResolveOrCreate(const ClassInfo& info);
    std::shared_ptr<void> ResolveOrCreate(Type type, const Creator& create);
    std::shared_ptr<void> ResolveService(Type service, Type root);
    std::vector<void*> ResolveCollection(Type element);
    const Instance& ResolveInstance(Type implementation, const Creator& create);
    Instance Create(Type type, const Creator& create, std::vector<Type>& received);
    const Instance& Store(Type type, Instance instance, const std::vector<Type>& received);
    std::vector<Type> StoredTypes(const DependencyContainer& container) const;
    void DisposeSingletons(std::vector<Type> types);

    DependencyContainerProvider _container;
    OrderedMap<Type, std::shared_ptr<ClassMetaInfo>> _singletons;
    std::map<Type, std::function<Instance()>> _resolveFunctions;
    std::vector<Type> _beingCreated;
    std::weak_ptr<Graveyard> _graveyard;
    int _storedCount = 0;
    bool _monitorTempDependencies;
};

/// Its operations are templates, so the resolver serves as its own interface.
using IDependencyResolver = DependencyResolver;

/// "B->C->B" for the path A, B, C closed by B.
std::string CycleToString(const std::vector<Type>& path, Type closing);

} // namespace framework
