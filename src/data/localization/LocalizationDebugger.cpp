/*
 * Keeps the component that woke last in Local storage, so lookups reach its switch without
 * searching the scene.
 */
#include "data/localization/LocalizationDebugger.h"

namespace data {
namespace {

struct ActiveDebugger {
    Ref<LocalizationDebugger> Instance;
};

} // namespace

REGISTER_COMPONENT(LocalizationDebugger)

LocalizationDebugger* LocalizationDebugger::Instance() {
    return Local<ActiveDebugger>().Instance.Get();
}

void LocalizationDebugger::OnAwake() {
    Local<ActiveDebugger>().Instance = this;
}

} // namespace data
