#pragma once

#include "data/resources/ResourceType.h"
#include "framework/Prelude.h"
#include "services/progress/SaveReason.h"

namespace framework {
class ITimeService;
}

namespace services {
class ISaveLoadService;
class ResourcesSaveData;
} // namespace services

namespace data {

struct ResourceAmount {
    ResourceType Type{};
    int Amount = 0;
};

/// The player's amounts of gold, gems and the like. Every change is saved and announced.
class ResourceService {
public:
    using NotEnoughCallback = std::function<void(ResourceType type, int lack)>;

    INJECT(ResourceService(services::ISaveLoadService& saves, ITimeService& time));

    int GetAmount(ResourceType type) const;
    bool CanSpend(ResourceType type, int price) const { return GetLack(type, price) == 0; }
    /// How much more the price needs; 0 when it can be paid.
    int GetLack(ResourceType type, int64_t price) const;

    bool TrySpend(ResourceType type, int amount, services::SaveReason reason, const Action& onSuccess = {},
                  const NotEnoughCallback& onNotEnough = {});
    /// Spends all of the list or nothing, naming the first resource that falls short.
    bool TrySpend(const std::vector<ResourceAmount>& prices, services::SaveReason reason, const Action& onSuccess = {},
                  const NotEnoughCallback& onNotEnough = {});

    /// The result may pass the maximum, or fall below zero.
    void AddResource(ResourceType type, int delta, services::SaveReason reason);

    /// The type, its new amount and the change.
    Event<ResourceType, int, int> ResourceChanged;

private:
    services::ResourcesSaveData& Section() const;
    void Spend(ResourceAmount price, services::SaveReason reason);

    services::ISaveLoadService& _saves;
    ITimeService& _time;
};

} // namespace data
