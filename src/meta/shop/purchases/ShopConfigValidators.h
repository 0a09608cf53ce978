#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace meta {

class BankLotsConfig;
class InAppLotsConfig;
class OfferGroupsConfig;
class OfferLotsConfig;

/// Every offer, and every bank lot for real money, must have an in-app lot of the same price and rewards.
class InAppLotsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(InAppLotsConfigValidator(InAppLotsConfig& inAppLots, OfferLotsConfig& offerLots, BankLotsConfig& bankLots))
        : _inAppLots(inAppLots), _offerLots(offerLots), _bankLots(bankLots) {}

    void Validate() override;

private:
    InAppLotsConfig& _inAppLots;
    OfferLotsConfig& _offerLots;
    BankLotsConfig& _bankLots;
};

/// Every offer must be in exactly one group, and every type of group must have one to start from.
class OfferGroupsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(OfferGroupsConfigValidator(OfferLotsConfig& lots, OfferGroupsConfig& groups))
        : _lots(lots), _groups(groups) {}

    void Validate() override;

private:
    /// Takes each offer that it finds out of `listedIds`.
    std::string CheckForUnusedOfferIds(std::vector<std::string>& listedIds) const;
    std::string CheckForStartUnlockInGroupTypes() const;

    OfferLotsConfig& _lots;
    OfferGroupsConfig& _groups;
};

} // namespace meta
