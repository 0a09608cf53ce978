/*
 * Finds the scene's debug component and keeps the reference in Local storage for later calls.
 */
#include "data/debug/CommonDebugger.h"

#include "data/prefabs/PrefabFactory.h"
#include "framework/time/DebugUtils.h"

namespace data {

REGISTER_COMPONENT(CommonDebugger)

CommonDebugger* CommonDebugger::Instance() {
    auto& cached = Local<Ref<CommonDebugger>>();
    // While none has been found, each call searches again, so a component that appears later is
    // still picked up.
    if (!cached)
        cached = Scene::FindFirst<CommonDebugger>();
    return cached.Get();
}

bool CommonDebugger::UseTxtFileProgress() const {
    return DebugUtils::IsDebug() && _useTxtFileProgress;
}

void CommonDebugger::LogCreatedObjectsInfo() const {
    PrefabFactory::LogCreatedItemsInfo();
}

} // namespace data
