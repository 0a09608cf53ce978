#include "framework/leaks/MemoryLeaksObserver.h"

namespace framework {

void MemoryMonitor::Register(const DependencyResolver::Singleton& obj, const DependencyContainer* context) {
    // Every battle adds hundreds of transients, and a record of a freed object can report nothing.
    if (_references.size() == _references.capacity())
        std::erase_if(_references, [](const MemoryReference& record) { return record.Reference.expired(); });
    _references.push_back({obj.Object, obj.Class, context});
}

Task<bool> MemoryMonitor::CheckLeaks(const DependencyContainer* context) {
    // Disposed services are freed at the end of their frame.
    co_await EndOfFrame();
    co_await NextFrame();
    bool hasLeak = false;
    for (const MemoryReference& record : _references) {
        if (record.Context == context && !record.Reference.expired()) {
            Log::Error("There's memory leak! {0} Context: {1}", record.Class->FullName(),
                       context ? "DependencyContainer" : "Null");
            hasLeak = true;
        }
    }
    std::erase_if(_references, [&](const MemoryReference& record) { return record.Context == context; });
    co_return hasLeak;
}

void MemoryLeaksObserver::FillMemoryReferences(const std::vector<DependencyResolver::Singleton>& objects,
                                               const DependencyContainer* context) {
    for (const auto& object : objects)
        _memoryMonitor.Register(object, context);
}

} // namespace framework
