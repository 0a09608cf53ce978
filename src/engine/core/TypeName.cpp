/*
 * Demangles a type's name on first request and keeps the full and short forms for later calls. The
 * returned references stay valid as the table grows, because an `unordered_map` does not move its
 * elements.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Names {
    std::string Full;
    std::string Short;
};

const Names& NamesOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, Names> known;
    const auto [entry, isNew] = known.try_emplace(type);
    Names& names = entry->second;
    if (isNew) {
        // The demangled text is allocated with `malloc`, so it needs `free`; on failure it is null
        // and the raw name is used.
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        names.Full = demangled ? demangled.get() : type.name();
        // Searching back from the first "<" ignores scopes inside template arguments:
        // "a::Box<b::Item>" becomes "Box<b::Item>".
        const size_t lastScope = names.Full.rfind("::", names.Full.find('<'));
        names.Short = lastScope == std::string::npos ? names.Full : names.Full.substr(lastScope + 2);
    }
    return names;
}

} // namespace

const std::string& FullTypeName(const std::type_info& type) {
    return NamesOf(type).Full;
}

const std::string& ShortTypeName(const std::type_info& type) {
    return NamesOf(type).Short;
}

} // namespace engine
