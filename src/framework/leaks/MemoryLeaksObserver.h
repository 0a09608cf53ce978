#pragma once

#include "framework/di/DependencyResolver.h"

namespace framework {

/// Watches objects through weak references, each under the container that it belongs to.
class MemoryMonitor {
public:
    void Register(const DependencyResolver::Singleton& obj, const DependencyContainer* context);
    /// Logs the objects of that context which are still held once they should have been freed, and forgets them all.
    Task<bool> CheckLeaks(const DependencyContainer* context);
    void Clear() { _references.clear(); }

private:
    struct MemoryReference {
        std::weak_ptr<void> Reference;
        Type Class = nullptr;
        const DependencyContainer* Context = nullptr;
    };

    std::vector<MemoryReference> _references;
};

/// Finds services that outlive their environment, in debug runs.
class MemoryLeaksObserver {
public:
    void AddMemoryReference(const DependencyResolver::Singleton& obj, const DependencyContainer* context) {
        _memoryMonitor.Register(obj, context);
    }
    void FillMemoryReferences(const std::vector<DependencyResolver::Singleton>& objects,
                              const DependencyContainer* context);
    Task<bool> CheckLeaksAndRemove(const DependencyContainer* context) { return _memoryMonitor.CheckLeaks(context); }
    void Clear() { _memoryMonitor.Clear(); }

private:
    MemoryMonitor _memoryMonitor;
};

} // namespace framework
