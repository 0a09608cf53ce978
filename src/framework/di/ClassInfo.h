#pragma once

#include "framework/Prelude.h"

#include <span>

namespace framework {

class DependencyResolver;

/// The identity of a type, by address. Unlike `typeid` it works for a type that is only forward-declared.
struct TypeInfo {
    std::string_view Signature;

    std::string FullName() const;
    std::string ShortName() const;
};
using Type = const TypeInfo*;

namespace detail {

template <class T>
constexpr std::string_view SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr TypeInfo InfoOf{SignatureOf<T>()};

} // namespace detail

template <class T>
inline constexpr Type TypeOf = &detail::InfoOf<std::remove_cvref_t<T>>;

/// A constructor parameter that receives every registered implementation of `T`, in registration order.
template <class T>
class DependencyCollection {
public:
    using Element = T;

    const std::vector<T*>& Collection() const { return _collection; }
    void Add(T& element) { _collection.push_back(&element); }
    void AddRange(const std::vector<T*>& elements) {
        _collection.insert(_collection.end(), elements.begin(), elements.end());
    }
    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

private:
    std::vector<T*> _collection;
};

template <class T>
inline constexpr bool IsCollection = false;
template <class T>
inline constexpr bool IsCollection<DependencyCollection<T>> = true;

/// An object with its class erased, and the sides of it that the container cares about.
struct Instance {
    std::shared_ptr<void> Object;
    IDisposable* Disposable = nullptr;
    Owner* AsOwner = nullptr;
    /// The address of the complete object.
    const void* Whole = nullptr;

    /// False for an object that belongs to someone else, such as the scene.
    bool IsOwned() const { return Object.use_count() > 0; }

    template <class T>
    static Instance Of(T* object, std::shared_ptr<void> keeper = {}) {
        Instance instance{std::shared_ptr<void>(std::move(keeper), object), nullptr, nullptr, object};
        if constexpr (std::is_polymorphic_v<T>) {
            instance.Disposable = dynamic_cast<IDisposable*>(object);
            instance.AsOwner = dynamic_cast<Owner*>(object);
            instance.Whole = dynamic_cast<const void*>(object);
        }
        return instance;
    }

    template <class T>
    static Instance Of(std::shared_ptr<T> object) {
        return Of(object.get(), object);
    }

    template <class T>
    static Instance Adopt(T* object) {
        return Of(object, Keep(object, [](void* kept) { delete static_cast<T*>(kept); }));
    }

private:
    static std::shared_ptr<void> Keep(void* object, void (*destroy)(void*));
};

/// One constructor call in progress: it hands out the services that the parameters ask for.
class Construction {
public:
    Construction(DependencyResolver& resolver, Type root) : _resolver(resolver), _root(root) {}

    template <class T>
    decltype(auto) Get() {
        if constexpr (IsCollection<T>) {
            T collection;
            for (void* element : Elements(TypeOf<typename T::Element>))
                collection.Add(*static_cast<typename T::Element*>(element));
            return collection;
        } else {
            return *static_cast<T*>(Service(TypeOf<T>));
        }
    }

    /// The parameter types that were asked for, in order.
    const std::vector<Type>& Received() const { return _received; }

private:
    void* Service(Type type);
    std::vector<void*> Elements(Type type);

    DependencyResolver& _resolver;
    Type _root;
    std::vector<Type> _received;
};

/// How to build one class, read off its `INJECT` constructor.
struct ClassInfo {
    struct Parameter {
        /// The element type, for a collection.
        Type Wanted = nullptr;
        bool IsCollection = false;
    };

    Type Class = nullptr;
    std::span<const Parameter> Parameters;
    bool IsAbstract = false;
    bool IsDisposable = false;
    /// Null when the class has no public constructor that the container can call.
    Instance (*Create)(Construction&) = nullptr;
};

namespace detail {

template <class T>
struct ConstructorOf {
    using Signature = void();
};

template <class T>
    requires requires { typename T::Inject; }
struct ConstructorOf<T> {
    using Signature = typename T::Inject;
};

template <class P>
constexpr ClassInfo::Parameter DescribeParameter() {
    if constexpr (IsCollection<P>)
        return {TypeOf<typename P::Element>, true};
    else
        return {TypeOf<P>, false};
}

/// Whether an explicit argument can fill a parameter. Numbers must match exactly; a pointer or `Ref` fills a reference.
template <class Argument, class P>
constexpr bool IsSuitable() {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<P>>)
        return std::is_same_v<std::remove_cvref_t<Argument>, std::remove_cvref_t<P>>;
    else
        return std::is_convertible_v<Argument, P> || requires(Argument argument, void (*take)(P)) { take(*argument); };
}

template <class T, class Signature = typename ConstructorOf<T>::Signature>
struct Builder;

template <class T, class Result, class... P>
struct Builder<T, Result(P...)> {
    static constexpr std::array<ClassInfo::Parameter, sizeof...(P)> Parameters{
        DescribeParameter<std::remove_cvref_t<P>>()...};
    static constexpr bool IsConstructible = requires { new T(std::declval<P>()...); };

    // Braces, because they create the arguments from left to right.
    static Instance Create([[maybe_unused]] Construction& construction) {
        return Instance::Adopt(new T{construction.Get<std::remove_cvref_t<P>>()...});
    }

    template <class... Args>
    static Instance CreateWith(Construction& construction, Args&&... arguments) {
        auto given = std::forward_as_tuple(std::forward<Args>(arguments)...);
        constexpr auto sources = MatchArguments<Args&&...>();
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return Instance::Adopt(new T{Supply<P, sources[I]>(construction, given)...});
        }(std::index_sequence_for<P...>());
    }

private:
    /// For each parameter, the first argument not yet used that suits it, or -1.
    template <class... Args>
    static constexpr std::array<int, sizeof...(P)> MatchArguments() {
        std::array<bool, sizeof...(Args)> isUsed{};
        [[maybe_unused]] const auto take = [&]<class Wanted>() {
            const std::array<bool, sizeof...(Args)> suits{IsSuitable<Args, Wanted>()...};
            for (size_t i = 0; i < suits.size(); ++i) {
                if (suits[i] && !std::exchange(isUsed[i], true))
                    return static_cast<int>(i);
            }
            return -1;
        };
        return { take.template operator()<P>()... };
    }

    template <class Wanted, int Source, class Given>
    static decltype(auto) Supply(Construction& construction, Given& given) {
        if constexpr (Source < 0)
            return construction.Get<std::remove_cvref_t<Wanted>>();
        else if constexpr (std::is_convertible_v<std::tuple_element_t<Source, Given>, Wanted>)
            return std::get<Source>(std::move(given));
        else
            return *std::get<Source>(given);
    }
};

template <class T>
constexpr ClassInfo DescribeClass() {
    ClassInfo info{TypeOf<T>, Builder<T>::Parameters, std::is_abstract_v<T>, std::is_base_of_v<IDisposable, T>};
    if constexpr (Builder<T>::IsConstructible)
        info.Create = &Builder<T>::Create;
    return info;
}

} // namespace detail

template <class T>
inline constexpr ClassInfo ClassOf = detail::DescribeClass<T>();

} // namespace framework
