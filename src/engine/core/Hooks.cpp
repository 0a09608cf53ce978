/*
 * Keeps one entry for each service type; storing a type again replaces its entry, and loading one
 * without an entry gives null.
 */
#include "engine/core/Hooks.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Hook {
    void* Service = nullptr;
    // A base class part may sit at another address than its object, so `Forget` compares this
    // pointer, not `Service`.
    const void* Whole = nullptr;
};

using HookTable = std::unordered_map<std::type_index, Hook>;

} // namespace

void Hooks::Forget(const void* whole) {
    std::erase_if(Local<HookTable>(), [&](const auto& entry) { return entry.second.Whole == whole; });
}

void Hooks::Store(const std::type_info& type, void* service, const void* whole) {
    Local<HookTable>()[type] = {service, whole};
}

void* Hooks::Load(const std::type_info& type) {
    const auto& table = Local<HookTable>();
    const auto found = table.find(type);
    return found != table.end() ? found->second.Service : nullptr;
}

} // namespace engine
