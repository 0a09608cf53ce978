#pragma once

#include "framework/Prelude.h"

namespace meta {

enum class BankPageType { Primary = 0, Summon = 1, Offers = 2 };
DESCRIBE_ENUM(BankPageType, Primary, Summon, Offers)

/// Opens the bank.
class IBankWindowService {
public:
    virtual ~IBankWindowService() = default;

    /// Whether the bank button needs its attention badge.
    virtual bool NeedShowPimp() = 0;
    /// Opens it on that page, or on the first that can be shown. The primary page scrolls to `groupToFocus`.
    virtual void Show(BankPageType page, const std::optional<std::string>& groupToFocus = {}) = 0;
};

} // namespace meta
