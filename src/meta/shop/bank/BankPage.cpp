/*
 * Plays a page's show and hide animations, and has the presenter dispose of its content only when
 * a hide runs to its end.
 */
#include "meta/shop/bank/BankPage.h"

#include "ui/animation/AnimatorWrapper.h"

namespace meta {

Task<> BankPage::Show() {
    ++_showCount;
    Object().SetActive(true);
    return _animator->PlayAnimationAndWait(ui::AnimatorWrapper::ShowAnimation, true);
}

Task<bool> BankPage::Hide() {
    const Ref<BankPage> self = *this;
    const int showCount = _showCount;
    co_await _animator->PlayAnimationAndWait(ui::AnimatorWrapper::HideAnimation, true);
    // A show during the fade raises the count, say from 1 to 2, so the stale hide must leave the
    // page active.
    if (!self || showCount != _showCount)
        co_return false;
    Disable();
    co_return true;
}

BankPagePresenter::BankPagePresenter(BankPage& page, PurchaseService& purchaseService,
                                     data::RewardClaimer& rewardClaimer)
    : _purchaseService(purchaseService), _rewardClaimer(rewardClaimer), _view(page) {
    page.Disable();
}

Task<> BankPagePresenter::Show(const std::optional<std::string>& /*groupToFocus*/) {
    return _view->Show();
}

Task<> BankPagePresenter::Hide() {
    if (co_await _view->Hide())
        Dispose();
}

} // namespace meta
