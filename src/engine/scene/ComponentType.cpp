/*
 * Maps class names to their types for lookup, and lists a component's fields through its type.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace engine {
namespace {

std::multimap<std::string_view, const ComponentType*>& Registered() {
    // Created on first use, because registrations run while other source files' statics are
    // initialised.
    static std::multimap<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
    Registered().emplace(name, &type);
    // The result only gives the macro's static something to be initialised with.
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    // Duplicates are kept at registration and reported here, when the name is asked for.
    if (Registered().count(name) > 1)
        Fail("Two component classes are named {0}", name);
    const auto found = Registered().find(name);
    return found != Registered().end() ? found->second : nullptr;
}

std::vector<ComponentField> ComponentType::FieldsOf(Component& component) {
    std::vector<ComponentField> fields;
    component.Type().ListFields(component, fields);
    return fields;
}

} // namespace engine
