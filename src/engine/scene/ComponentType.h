#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <unordered_map>

/// Makes a component class known to object trees by its name. Put it in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool Type##IsRegistered =                                                            \
        ::engine::ComponentType::Register(#Type, ::engine::ComponentType::Of<Type>());

namespace engine {

/// From each object and component of a tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// One authored field of one component.
struct ComponentField {
    std::string_view Name;
    void* Address = nullptr;
    void (*Read)(const Json&, void*, const ReadContext&) = nullptr;
    /// Like `Read`, but appends to a list and fills the entry `key` of a map.
    void (*Bind)(const Json& key, const Json& value, void*, const ReadContext&) = nullptr;
    /// Copies the value, pointing references into the cloned tree at their copies.
    void (*Clone)(const void* from, void* to, const CloneMap&) = nullptr;
    /// Set only for a `Ref`, which an object tree must bind.
    bool (*IsUnbound)(const void*) = nullptr;
};

namespace detail {

template <class T>
void Remap(T& value, const CloneMap& copies) {
    if constexpr (requires { value.Get(), value.Life(); }) {
        if (const auto copy = copies.find(value.Life().Target()); copy != copies.end())
            value = dynamic_cast<decltype(value.Get())>(copy->second);
    } else if constexpr (Record<T>) {
        auto visit = [&](std::string_view, auto&... fields) { (Remap(fields, copies), ...); };
        value.VisitFields(visit);
    } else if constexpr (requires { value.begin()->second; }) {
        for (auto& entry : value)
            Remap(entry.second, copies);
    } else if constexpr (requires { *value.data(); } && !std::is_same_v<T, std::string>) {
        for (auto& element : value)
            Remap(element, copies);
    } else if constexpr (requires { value.has_value(); }) {
        if (value)
            Remap(*value, copies);
    }
}

template <class T>
struct FieldOperations {
    static void Bind(const Json& key, const Json& value, void* address, const ReadContext& context) {
        T& field = *static_cast<T*>(address);
        if constexpr (requires { field.begin()->second; }) {
            std::remove_const_t<decltype(field.begin()->first)> parsed{};
            ReadValue(key, parsed, context);
            ReadValue(value, field[parsed], context);
        } else if constexpr (requires { field.emplace_back().Life(); }) {
            ReadValue(value, field.emplace_back(), context);
        } else {
            ReadValue(value, field, context);
        }
    }

    static void Clone(const void* from, void* to, const CloneMap& copies) {
        Remap(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }
};

template <class T>
inline constexpr bool (*UnboundTest)(const void*) = nullptr;

template <class T>
inline constexpr bool (*UnboundTest<Ref<T>>)(const void*) =
    [](const void* ref) { return !*static_cast<const Ref<T>*>(ref); };

struct ComponentFieldCollector {
    std::vector<ComponentField>& Fields;

    template <class... T>
    void operator()(std::string_view names, T&... values) {
        (Fields.push_back({FieldList::TakeName(names), &values, &FieldList::ReadAs<T>, &FieldOperations<T>::Bind,
                           &FieldOperations<T>::Clone, UnboundTest<T>}),
         ...);
    }
};

} // namespace detail

/// What the scene needs to make, fill and clone one component class.
struct ComponentType {
    const std::type_info& Id;
    bool NeedsRect = false;
    Component* (*Create)() = nullptr;
    void (*ListFields)(Component&, std::vector<ComponentField>&) = nullptr;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{typeid(T), T::NeedsRect, []() -> Component* { return new T(); },
                                        [](Component& component, std::vector<ComponentField>& fields) {
                                            detail::ComponentFieldCollector collector{fields};
                                            static_cast<T&>(component).VisitFields(collector);
                                        }};
        return type;
    }

    static bool Register(std::string_view name, const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static std::vector<ComponentField> FieldsOf(Component& component);
};

} // namespace engine
