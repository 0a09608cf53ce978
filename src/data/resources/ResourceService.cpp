/*
 * Reads and changes resource amounts in the saved progress. `TrySpend` checks the whole price list
 * before `Spend` touches anything. Each change then runs in the same order: the amount, the save,
 * the event.
 */
#include "data/resources/ResourceService.h"

#include "framework/time/ITimeService.h"
#include "services/progress/PlayerProgress.h"

namespace data {

ResourceService::ResourceService(services::ISaveLoadService& saves, ITimeService& time) : _saves(saves), _time(time) {}

int ResourceService::GetAmount(ResourceType type) const {
    return Section().GetAmount(type);
}

int ResourceService::GetLack(ResourceType type, int64_t price) const {
    // Holding 120 against a price of 300 gives 180; holding 500 gives -200, raised to 0.
    return std::max(0, math::SaturateToInt(price - GetAmount(type)));
}

bool ResourceService::TrySpend(ResourceType type, int amount, services::SaveReason reason, const Action& onSuccess,
                               const NotEnoughCallback& onNotEnough) {
    return TrySpend({{type, amount}}, reason, onSuccess, onNotEnough);
}

bool ResourceService::TrySpend(const std::vector<ResourceAmount>& prices, services::SaveReason reason,
                               const Action& onSuccess, const NotEnoughCallback& onNotEnough) {
    // Entries of the same type are summed first: two of 60 gold against 100 held lack 20, though
    // each alone could be paid.
    OrderedMap<ResourceType, int64_t> totals;
    for (const ResourceAmount& price : prices)
        totals[price.Type] += price.Amount;
    for (const auto& [type, total] : totals) {
        if (const int lack = GetLack(type, total); lack > 0) {
            if (onNotEnough)
                onNotEnough(type, lack);
            return false;
        }
    }

    // This goes over the original list, so a type listed twice is saved and announced twice.
    for (const ResourceAmount& price : prices)
        Spend(price, reason);
    if (onSuccess)
        onSuccess();
    return true;
}

void ResourceService::AddResource(ResourceType type, int delta, services::SaveReason reason) {
    Section().ChangeResource(type, delta);
    _saves.SaveProgress(reason, fmt::format("AddResource {0} {1}", type, delta));
    ResourceChanged.Invoke(type, GetAmount(type), delta);
}

services::ResourcesSaveData& ResourceService::Section() const {
    return _saves.Progress().Resources;
}

void ResourceService::Spend(ResourceAmount price, services::SaveReason reason) {
    // The check for a full resource has to come before `ChangeResource`, which lowers the amount.
    const auto [type, amount] = price;
    // The restore clock of a full resource starts when it stops being full.
    if (Section().IsMax(type) && Section().TryGetLastRestoreDate(type))
        Section().SetLastRestoreDate(type, _time.UtcNow());

    // Negated in 64 bits, because the lowest int has no positive counterpart in 32.
    const int delta = math::SaturateToInt(-int64_t{amount});
    Section().ChangeResource(type, delta);
    _saves.SaveProgress(reason, fmt::format("SpendResource {0} {1}", type, amount));
    ResourceChanged.Invoke(type, GetAmount(type), delta);
}

} // namespace data
