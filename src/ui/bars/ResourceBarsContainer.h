#pragma once

#include "data/resources/ResourceType.h"
#include "ui/bars/ResourceBar.h"

namespace data {
class IPrefabFactory;
class MaxResourceService;
class ResourceService;
class RestoreResourceService;
} // namespace data
namespace services {
class TimersUpdateService;
}

namespace ui {

class ActiveResourceBarsService;

/// Keeps its resource bars in step with the player's resources while it is enabled.
class ResourceBarsContainer final : public Component, public IDisposable {
public:
    static constexpr bool NeedsRect = true;

    /// Hands over the services of every container. One enabled before that catches up as soon as they are there.
    static void Construct(data::ResourceService& resources, data::IPrefabFactory& prefabFactory,
                          ActiveResourceBarsService& activeBars, data::RestoreResourceService& restore,
                          data::MaxResourceService& maxResources, services::TimersUpdateService& timers);

    /// Null when it has none.
    ResourceBar* TryGetBar(data::ResourceType type) const;
    /// Turns its first bar into one for that resource, or makes one.
    void CreateOrSetupBar(data::ResourceType type);
    void CreateNewBar(data::ResourceType type);
    void RemoveBar(data::ResourceType type);
    void ReleaseAllBars();
    void Dispose() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetupBar(data::ResourceType type);
    void UpdateTimers();

    OrderedMap<data::ResourceType, Ref<ResourceBar>> _bars;
    Subscription _resourceChanges;
    Subscription _timerTicks;

    FIELDS(_bars)
};

/// Knows which resource bars are on screen, so that flying icons can find them.
class ActiveResourceBarsService final {
public:
    void AddContainer(ResourceBarsContainer& container);
    void RemoveContainer(ResourceBarsContainer& container);
    /// From the container enabled last that has such a bar, or null.
    ResourceBar* GetActiveBar(data::ResourceType type) const;

private:
    std::vector<Ref<ResourceBarsContainer>> _containers;
};

} // namespace ui
