#pragma once

#include <functional>

namespace meta {

struct OfferLotData;

/// Shows one offer, to be bought or turned down.
class IOfferWindowService {
public:
    using ClosingCallback = std::function<void(bool isOfferBought)>;

    virtual ~IOfferWindowService() = default;

    /// `offer` is a row of the table. One that has expired or sold out is not shown, and counts as turned down.
    virtual void Show(const OfferLotData& offer, ClosingCallback onClosing = {}) = 0;
};

} // namespace meta
