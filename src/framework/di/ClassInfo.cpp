/*
 * Cuts type names out of function signatures and passes a constructor's requests on to the
 * resolver.
 */
#include "framework/di/ClassInfo.h"

#include "framework/di/DependencyResolver.h"

namespace framework {

std::string TypeInfo::FullName() const {
    const size_t first = Signature.find("T = ") + 4;
    return std::string(Signature.substr(first, Signature.find_first_of(";]", first) - first));
}

std::string TypeInfo::ShortName() const {
    const std::string name = FullName();
    // The search starts at the first `<`, so scopes inside template arguments do not count:
    // `a::Box<b::Item>` becomes `Box<b::Item>`.
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

std::shared_ptr<void> Instance::Keep(void* object, void (*destroy)(void*)) {
    // The deleter remembers the class that `void` has lost.
    return {object, destroy};
}

void* Construction::Service(Type type) {
    void* service = _resolver.ResolveService(type, _root).get();
    _received.push_back(type);
    return service;
}

std::vector<void*> Construction::Elements(Type type) {
    return _resolver.ResolveCollection(type);
}

} // namespace framework
