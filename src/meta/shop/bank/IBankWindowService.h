#pragma once

#include "data/unlocks/IUnlock.h"
#include "framework/Prelude.h"

namespace meta {

enum class BankPageType { Primary = 0, Summon = 1, Offers = 2 };
DESCRIBE_ENUM(BankPageType, Primary, Summon, Offers)

/// Opens the bank.
class IBankWindowService {
public:
    virtual ~IBankWindowService() = default;

    /// What keeps the bank closed until the main menu's bank button opens. While it is locked, nothing leads there.
    virtual data::UnlockPtr Unlock() const = 0;
    /// Whether the bank button needs its attention badge.
    virtual bool NeedShowPimp() = 0;
    /// Opens it on that page, or on the first that can be shown. The primary page scrolls to `groupToFocus`.
    virtual void Show(BankPageType page, const std::optional<std::string>& groupToFocus = {}) = 0;
};

} // namespace meta
