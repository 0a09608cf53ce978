/*
 * Routes a section's `Save` through `Hooks` to the service that `SetSaveAction` registered, so
 * that a section needs no reference to it.
 */
#include "services/progress/sections/BaseSaveData.h"

#include "services/progress/ISaveLoadService.h"

namespace services {

void BaseSaveData::SetSaveAction(ISaveLoadService& service) {
    Hooks::Set(service);
}

void BaseSaveData::Save(SaveReason reason, const std::string& info) const {
    Hooks::Get<ISaveLoadService>().SaveProgress(reason, info);
}

} // namespace services
