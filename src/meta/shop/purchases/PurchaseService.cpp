/*
 * Settles the price of a lot by its kind: a real-money price is written to the progress, a
 * resource is spent, an advert is awaited and a free lot passes at once. The outcome is a plain
 * true or false, on which the caller decides whether to grant rewards. The real-money path also
 * raises an event on each side of the record, and RechargeService relies on that order. Payments
 * in money or in a resource end with a save of the progress.
 */
#include "meta/shop/purchases/PurchaseService.h"

#include "data/resources/ResourceService.h"
#include "framework/time/ITimeService.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "services/ads/IAdsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

PurchaseService::PurchaseService(InAppLotsConfig& config, services::ISaveLoadService& saveLoadService,
                                 data::ResourceService& resourceService, services::IAdsService& adsService,
                                 ITimeService& dateTimeService)
    : _config(config), _saves(saveLoadService), _resources(resourceService), _ads(adsService), _time(dateTimeService) {}

// Only a price in a resource can give a lack. Real money, adverts, free lots and rewards of
// another kind leave `resource` null, so the lack counts as 0 and the result is empty. If GetLack
// answers 30, the result is that resource with 30.
std::optional<data::ResourceAmount> PurchaseService::FindLack(const data::PriceData& price) const {
    const auto* paid = price.TryAs<data::RewardPrice>();
    const auto* resource = paid ? paid->Reward.TryAs<data::ResourceReward>() : nullptr;
    if (const int lack = resource ? _resources.GetLack(resource->ResourceType, paid->Reward.Quantity) : 0; lack > 0)
        return data::ResourceAmount{resource->ResourceType, lack};
    return std::nullopt;
}

// The coroutine holds its own copies of both arguments, so they outlive the caller's temporaries
// while an advert is awaited.
Task<bool> PurchaseService::Purchase(std::string productId, data::PriceData priceData) {
    if (const auto* real = priceData.TryAs<data::RealPrice>()) {
        const InAppLotData* lot = _config.Find(productId);
        RealPurchaseStarted.Invoke();
        // An id that the in-app table lacks gives a null `lot` and is recorded as a consumable.
        SaveRealPurchase(productId, real->Price, lot && lot->IsNonConsumable);
        RealPurchaseSucceed.Invoke();
        co_return true;
    }
    // A reward price that is not a resource matches none of the later branches either, and ends in
    // the error and false.
    if (const auto* paid = priceData.TryAs<data::RewardPrice>()) {
        if (const auto* resource = paid->Reward.TryAs<data::ResourceReward>())
            co_return Purchase(productId, resource->ResourceType, paid->Reward.Quantity);
    }
    if (priceData.Type() == data::PriceType::Free)
        co_return true;
    if (priceData.Type() == data::PriceType::Ads)
        co_return co_await PurchaseWithAds();

    Log::Error("[{0}] Unknown price type: {1}", "PurchaseService", priceData.Type());
    co_return false;
}

// A refused spend returns before the save, so nothing is logged as bought.
bool PurchaseService::Purchase(const std::string& productId, data::ResourceType resourceType, int price) {
    if (!_resources.TrySpend(resourceType, price, SaveReason::PurchaseLot))
        return false;
    _saves.SaveProgress(SaveReason::PurchaseLot,
                        fmt::format("Lot '{0}', price {1} {2}", productId, price, resourceType));
    return true;
}

Task<bool> PurchaseService::PurchaseWithAds() {
    return _ads.CheckBoughtOrShowRewardedAd(services::AdRewardType::BuyLot);
}

// The lot is added before the save, so that the saved progress already holds it.
void PurchaseService::SaveRealPurchase(const std::string& productId, int realPrice, bool isNonConsumable) {
    _saves.Progress().Purchases.AddLot(productId, realPrice, isNonConsumable, _time.UtcNow());
    _saves.SaveProgress(SaveReason::PurchaseLot, fmt::format("Lot '{0}', real price {1}", productId, realPrice));
}

const services::PurchasesSaveData& PurchaseService::PurchasesSaveData() const {
    return _saves.Progress().Purchases;
}

} // namespace meta
