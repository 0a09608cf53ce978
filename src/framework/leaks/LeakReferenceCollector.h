#pragma once

#include "framework/di/ClassInfo.h"

namespace framework {

/// A debugging aid: add the objects under suspicion, and it tells which are alive and how long each takes to go.
class LeakReferenceCollector {
public:
    template <class T>
    static void AddReference(const std::shared_ptr<T>& target, const std::string& comment = {}) {
        AddReference(target, TypeOf<T>, comment);
    }

    static void StartReleaseTimer();
    static void PrintAliveReferences();
    /// Call it once in each frame: it prints the alive references when the key A goes down.
    static void ManualPrintReference();

private:
    static void AddReference(const std::shared_ptr<void>& target, Type type, const std::string& comment);
    static void UpdateReleaseTime();
};

} // namespace framework
