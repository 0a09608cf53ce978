/*
 * Walks all resource types, fills in those missing from the progress and saves once at the end if
 * it added any.
 */
#include "data/resources/InitDefaultResourceService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace data {

void InitDefaultResourceService::InitDefaultResources() {
    services::ResourcesSaveData& resources = _saves.Progress().Resources;
    bool isChanged = false;
    for (const ResourceType type : EnumValues<ResourceType>()) {
        if (resources.HasResource(type))
            continue;
        resources.InitializeResource(type, _constants.ResourceStartAmounts().GetOr(type));
        // A resource that restores over time starts its clock now, so its first period counts from
        // this moment.
        if (_constants.ResourceRestoreCooldowns().contains(type))
            resources.SetLastRestoreDate(type, _time.UtcNow());
        isChanged = true;
    }
    if (isChanged)
        _saves.SaveProgress(services::SaveReason::InitDefaultResources, "InitDefaultResources");
}

} // namespace data
