#pragma once

#include "data/resources/ResourceType.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

/// The amount of each resource, its cap and the time of its last restore. Using a resource that has not been
/// initialised is an error.
class ResourcesSaveData : public BaseSaveData {
public:
    bool HasResource(data::ResourceType type) const { return _resources.contains(type); }
    void InitializeResource(data::ResourceType type, int amount) { _resources.Add(type, amount); }
    int GetAmount(data::ResourceType type) const { return _resources.at(type); }
    /// Neither the cap nor zero bounds the result.
    void ChangeResource(data::ResourceType type, int64_t delta) { _resources.at(type) = Sum(GetAmount(type), delta); }

    std::optional<int> TryGetMax(data::ResourceType type) const {
        const int* max = _resourceMaxes.Find(type);
        return max ? std::optional(*max) : std::nullopt;
    }
    void SetMaxCount(data::ResourceType type, int max) { _resourceMaxes.Set(type, max); }
    bool IsMax(data::ResourceType type) const {
        const std::optional<int> max = TryGetMax(type);
        return max && GetAmount(type) >= *max;
    }

    std::optional<DateTime> TryGetLastRestoreDate(data::ResourceType type) const {
        const DateTime* date = _lastRestoreDates.Find(type);
        return date ? std::optional(*date) : std::nullopt;
    }
    void SetLastRestoreDate(data::ResourceType type, DateTime date) { _lastRestoreDates.Set(type, date); }
    const OrderedMap<data::ResourceType, DateTime>& LastRestoreDates() const { return _lastRestoreDates; }

    /// Play may take an amount below 0 for a moment, but a stored one is raised to 0.
    void RepairRanges();

private:
    OrderedMap<data::ResourceType, int> _resources;
    OrderedMap<data::ResourceType, int> _resourceMaxes;
    OrderedMap<data::ResourceType, DateTime> _lastRestoreDates;

    FIELDS(_resources, _resourceMaxes, _lastRestoreDates)
};

} // namespace services
