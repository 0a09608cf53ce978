#pragma once

#include "framework/Prelude.h"

namespace ui {
class AnimatorWrapper;
}

namespace data {
class RewardClaimer;
}

namespace meta {

class PurchaseService;

/// The base of the views of the bank's pages.
class BankPage : public Component {
public:
    static constexpr bool NeedsRect = true;

    Task<> Show();
    /// False when the page was shown again before it had faded out.
    Task<bool> Hide();
    void Disable() { Object().SetActive(false); }

protected:
    Ref<ui::AnimatorWrapper> _animator;

    FIELDS(_animator)

private:
    int _showCount = 0;
};

/// What the bank asks of each of its pages.
class BankPagePresenter : public Owner {
public:
    virtual bool CanBeShown() { return true; }
    virtual bool NeedShowPimp() { return false; }
    virtual Task<> Show(const std::optional<std::string>& groupToFocus);
    /// Ends with `Dispose`, unless the page is shown again meanwhile.
    Task<> Hide();
    /// Gives up the page's lot views.
    virtual void Dispose() {}
    /// The bank has become the top window again.
    virtual void UpdateContent() {}
    virtual void UpdateTimers(TimeSpan /*delta*/) {}

protected:
    BankPagePresenter(BankPage& page, PurchaseService& purchaseService, data::RewardClaimer& rewardClaimer);

    PurchaseService& _purchaseService;
    data::RewardClaimer& _rewardClaimer;

private:
    Ref<BankPage> _view;
};

} // namespace meta
