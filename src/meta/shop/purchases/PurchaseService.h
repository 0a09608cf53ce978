#pragma once

#include "data/prices/PriceData.h"

namespace framework {
class ITimeService;
}

namespace data {
class ResourceService;
struct ResourceAmount;
} // namespace data

namespace services {
class IAdsService;
class ISaveLoadService;
class PurchasesSaveData;
} // namespace services

namespace meta {

class InAppLotsConfig;

/// Takes the payment for a lot, whatever its kind of price. Granting the lot's rewards is the caller's job.
/// There is no billing: a real-money price is only recorded, and always goes through.
class PurchaseService {
public:
    INJECT(PurchaseService(InAppLotsConfig& config, services::ISaveLoadService& saveLoadService,
                           data::ResourceService& resourceService, services::IAdsService& adsService,
                           ITimeService& dateTimeService));

    /// What the player is short of; none for a price that can be paid, or that is not in a resource.
    std::optional<data::ResourceAmount> FindLack(const data::PriceData& price) const;

    /// False, with nothing changed, when the price was not paid. Only an advert makes it wait.
    Task<bool> Purchase(std::string productId, data::PriceData priceData);
    bool Purchase(const std::string& productId, data::ResourceType resourceType, int price);
    Task<bool> PurchaseWithAds();
    void SaveRealPurchase(const std::string& productId, int realPrice, bool isNonConsumable);

    const services::PurchasesSaveData& PurchasesSaveData() const;

    /// Before and after a real-money purchase is recorded.
    Event<> RealPurchaseStarted;
    Event<> RealPurchaseSucceed;

private:
    InAppLotsConfig& _config;
    services::ISaveLoadService& _saves;
    data::ResourceService& _resources;
    services::IAdsService& _ads;
    ITimeService& _time;
};

} // namespace meta
