/*
 * Binds a set of resource bars to the player's resources and keeps a list of the containers that
 * are enabled. Construct publishes the services through Hooks, and enabling a container then
 * subscribes it to amount changes, refreshes its bars, lists it and starts its timer updates.
 * Disabling undoes the subscriptions and the listing but keeps the bars. Changes that arrive while
 * a container is enabled are animated, whereas setup shows the amount at once.
 */
#include "ui/bars/ResourceBarsContainer.h"

#include "data/prefabs/PrefabFactory.h"
#include "data/presets/SpritePreset.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/ResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "services/timers/TimersUpdateService.h"

#include <ranges>

namespace ui {

using data::ResourceType;

REGISTER_COMPONENT(ResourceBarsContainer)

void ResourceBarsContainer::Construct(data::ResourceService& resources, data::IPrefabFactory& prefabFactory,
                                      ActiveResourceBarsService& activeBars, data::RestoreResourceService& restore,
                                      data::MaxResourceService& maxResources, services::TimersUpdateService& timers) {
    Hooks::Set(resources);
    Hooks::Set(prefabFactory);
    Hooks::Set(activeBars);
    Hooks::Set(restore);
    Hooks::Set(maxResources);
    Hooks::Set(timers);
    // Containers that were enabled earlier returned early from OnEnable because no services were
    // there. This must come after all the Set calls, since OnEnable uses several of the services.
    for (ResourceBarsContainer* container : Scene::FindAll<ResourceBarsContainer>())
        container->OnEnable();
}

ResourceBar* ResourceBarsContainer::TryGetBar(ResourceType type) const {
    return _bars.GetOr(type).Get();
}

void ResourceBarsContainer::CreateOrSetupBar(ResourceType type) {
    // CreateNewBar does its own setup, hence the early return.
    if (_bars.empty()) {
        CreateNewBar(type);
        return;
    }
    if (!_bars.contains(type)) {
        // The reference is copied out before the erase, which destroys the map's own. The same bar
        // object then lives on under the new type, and SetupBar replaces its icon, cap and amount.
        const Ref<ResourceBar> first = _bars.begin()->second;
        _bars.erase(_bars.begin());
        _bars.Add(type, first);
    }
    SetupBar(type);
}

void ResourceBarsContainer::CreateNewBar(ResourceType type) {
    // A second call for the same type makes no second bar and only refreshes the one there.
    if (!_bars.contains(type)) {
        const std::string name = fmt::format("{0}_{1}", "ResourceBar", type);
        _bars.Add(type, Hooks::Get<data::IPrefabFactory>().Get<ResourceBar>(&Object(), {}, name));
    }
    SetupBar(type);
}

void ResourceBarsContainer::RemoveBar(ResourceType type) {
    // The bar goes back to the factory before its entry is erased, as the entry is what leads to
    // it. A type without a bar passes through without effect.
    if (ResourceBar* bar = TryGetBar(type))
        Hooks::Get<data::IPrefabFactory>().Release(*bar);
    _bars.erase(type);
}

void ResourceBarsContainer::ReleaseAllBars() {
    // Goes by the keys rather than the map's entries, because RemoveBar erases from the map during
    // the loop.
    for (const ResourceType type : _bars.Keys())
        RemoveBar(type);
}

void ResourceBarsContainer::Dispose() {
    ReleaseAllBars();
    OnDisable();
}

void ResourceBarsContainer::OnEnable() {
    // A missing service means that Construct has not run yet; it calls this method again when it
    // does.
    auto* activeBars = Hooks::Find<ActiveResourceBarsService>();
    if (!activeBars)
        return;
    _resourceChanges =
        Hooks::Get<data::ResourceService>().ResourceChanged.Subscribe([this](ResourceType type, int amount, int) {
            if (ResourceBar* bar = TryGetBar(type))
                bar->AnimateToValue(amount);
        });
    // Amounts and caps may have changed while the container was disabled and not subscribed.
    for (const ResourceType type : _bars.Keys())
        SetupBar(type);
    activeBars->AddContainer(*this);
    _timerTicks = Hooks::Get<services::TimersUpdateService>().RegisterForShortUpdate(
        *this, [this](TimeSpan) { UpdateTimers(); }, true);
}

void ResourceBarsContainer::OnDisable() {
    _resourceChanges.Reset();
    _timerTicks.Reset();
    // Uses Find because a container can be disabled before the service exists.
    if (auto* activeBars = Hooks::Find<ActiveResourceBarsService>())
        activeBars->RemoveContainer(*this);
}

void ResourceBarsContainer::SetupBar(ResourceType type) {
    ResourceBar& bar = *_bars.at(type);
    bar.SetIcon(data::SpritePreset::Instance().GetSprite(type, 0));
    // The cap has to be set before the value, since SetMax does not redraw and SetValue does. A
    // resource without a maximum gets 0, which hides the cap.
    bar.SetMax(Hooks::Get<data::MaxResourceService>().TryGetMax(type).value_or(0));
    bar.SetValue(Hooks::Get<data::ResourceService>().GetAmount(type));
}

void ResourceBarsContainer::UpdateTimers() {
    const auto* restore = Hooks::Find<data::RestoreResourceService>();
    // Without a restore service each timer is switched off. A restoring resource with no known
    // time gets a zero time span.
    for (const auto& [type, bar] : _bars) {
        const bool isRestoring = restore && restore->IsRestoring(type);
        bar->SetTimerActive(isRestoring);
        if (isRestoring)
            bar->SetEndTime(restore->GetTimeToNextRestore(type).value_or(TimeSpan()));
    }
}

void ActiveResourceBarsService::AddContainer(ResourceBarsContainer& container) {
    // Removing first prevents duplicates, which matters because Construct may enable a container
    // again, and it moves the container to the end, where the latest belongs.
    RemoveContainer(container);
    _containers.emplace_back(container);
}

void ActiveResourceBarsService::RemoveContainer(ResourceBarsContainer& container) {
    // Empty references are swept out on the same pass.
    std::erase_if(_containers, [&](const auto& listed) { return !listed || listed.Get() == &container; });
}

ResourceBar* ActiveResourceBarsService::GetActiveBar(ResourceType type) const {
    // Searches from the back so that the container enabled last wins; one without such a bar is
    // passed over for the next older one.
    for (const Ref<ResourceBarsContainer>& container : std::views::reverse(_containers)) {
        if (ResourceBar* bar = container ? container->TryGetBar(type) : nullptr)
            return bar;
    }
    return nullptr;
}

} // namespace ui
