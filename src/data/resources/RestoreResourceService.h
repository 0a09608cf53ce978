#pragma once

#include "data/resources/ResourceService.h"
#include "framework/time/ITimeService.h"

namespace data {

class CommonConstantsConfig;

/// Refills battle energy and the like, period by period up to their caps, also for the time the game was closed.
/// A resource without a cap is not refilled.
class RestoreResourceService final : public Owner, public IDisposable {
public:
    INJECT(RestoreResourceService(ResourceService& resources, CommonConstantsConfig& constants, ITimeService& time,
                                  services::ISaveLoadService& saves))
        : _resources(resources), _constants(constants), _time(time), _saves(saves) {}

    /// Replaces the running cycle, if there is one.
    void StartRestoreCycle();
    void Dispose() override { _cycle.Cancel(); }

    bool IsRestoring(ResourceType type) const;
    /// None for a resource that never restores, zero for a full one, and negative once a restore is overdue.
    std::optional<TimeSpan> GetTimeToNextRestore(ResourceType type) const;
    void TryRestoreResources();

private:
    Task<> RestoreCycle(CancellationToken token);
    float GetSecondsToNextCheck() const;
    void TryRestore(ResourceType type, TimeSpan period, DateTime now);
    TimeSpan GetTimeSinceRestore(ResourceType type, DateTime now) const;
    services::ResourcesSaveData& Section() const;

    ResourceService& _resources;
    CommonConstantsConfig& _constants;
    ITimeService& _time;
    services::ISaveLoadService& _saves;
    CancellationSource _cycle;
};

} // namespace data
