/*
 * Runs the bank window: builds the three page presenters when the window loads, then swaps between
 * them as tabs are tapped or a page is asked for. The current page alone gets timer ticks and
 * focus updates, and closing the window clears it. The service at the end makes the presenter on
 * demand and passes requests on to it.
 */
#include "meta/shop/bank/BankWindow.h"

#include "data/constants/CommonConstantsConfig.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/summons/SummonsService.h"
#include "meta/shop/bank/OffersBankPage.h"
#include "meta/shop/bank/PrimaryBankPage.h"
#include "meta/shop/bank/SummonBankPage.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "services/timers/TimersUpdateService.h"

namespace meta {

REGISTER_COMPONENT(BankTabGroup)
REGISTER_COMPONENT(BankWindow)

void BankWindow::Init(IBankWindowEventReceiver& receiver) {
    _eventReceiver = &receiver;
    _backButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void BankWindow::OnFocusing() {
    BaseWindow::OnFocusing();
    if (_eventReceiver)
        _eventReceiver->OnWindowFocusing();
}

void BankWindowPresenter::Show(BankPageType page, const std::optional<std::string>& groupToFocus) {
    BankWindow& window = Window();
    if (window.IsShown()) {
        // A bank that is open under another window is brought up again. Its timer is still
        // registered from the first opening, so this path returns before registering.
        if (!window.IsTopWindow())
            Launch(window.Show());
        SelectPage(ChoosePage(page), groupToFocus);
        return;
    }

    _timer = _timers.RegisterForShortUpdate(*this, [this](TimeSpan delta) { OnTimerUpdated(delta); }, true);
    Launch(window.Show());
    SelectPage(ChoosePage(page), groupToFocus);
    for (const auto& [type, presenter] : _pages)
        window.TabGroup->SetTabActive(type, presenter->CanBeShown());
    UpdatePimpsOnTabs();
}

void BankWindowPresenter::OnCloseClicked() {
    // The current page is cleared before its hide starts, so neither a tick nor a focus change
    // reaches a page that is fading out, and a second close has no page left to hide.
    if (const Ref<BankPagePresenter> page = std::exchange(_currentPage, {}))
        Launch(page->Hide());
    _timer.Reset();
    Launch(Window().Hide());
}

void BankWindowPresenter::OnWindowFocusing() {
    if (_currentPage)
        _currentPage->UpdateContent();
    UpdatePimpsOnTabs();
}

void BankWindowPresenter::OnWindowLoaded(BankWindow& window) {
    window.Init(*this);
    window.TabGroup->Init([this](BankPageType page, ui::TabItem::State) { ShowPage(page); });
    _pages = {
        {BankPageType::Primary, DiWrapper::Create<PrimaryBankPagePresenter>(*window.PrimaryBankPage)},
        {BankPageType::Summon, DiWrapper::Create<SummonBankPagePresenter>(*window.SummonBankPage)},
        {BankPageType::Offers,
         DiWrapper::Create<OffersBankPagePresenter>(*window.OffersBankPage, Action([this] { OnAllOffersSold(); }))},
    };
}

void BankWindowPresenter::OnDisposed() {
    _timer.Reset();
    Retire();
    _pages.clear();
}

void BankWindowPresenter::OnTimerUpdated(TimeSpan delta) {
    if (_currentPage)
        _currentPage->UpdateTimers(delta);
}

void BankWindowPresenter::OnAllOffersSold() {
    SelectPage(BankPageType::Primary);
    Window().TabGroup->SetTabActive(BankPageType::Offers, false);
}

BankPageType BankWindowPresenter::ChoosePage(BankPageType requested) const {
    if (_pages.at(requested)->CanBeShown())
        return requested;
    // If Offers is asked for with nothing on sale, the search gives Primary, whose presenter keeps
    // the default answer of true.
    const auto first = std::ranges::find_if(_pages, [](const auto& page) { return page.second->CanBeShown(); });
    return first != _pages.end() ? first->first : requested;
}

void BankWindowPresenter::ShowPage(BankPageType page, const std::optional<std::string>& groupToFocus) {
    BankPagePresenter& next = *_pages.at(page);
    // Asking for the page already open skips the hide and just shows it again. Otherwise the hide
    // is not awaited, so the old page fades while the next one appears.
    if (_currentPage && _currentPage.Get() != &next)
        Launch(_currentPage->Hide());
    _currentPage = next;
    Launch(next.Show(groupToFocus));
}

void BankWindowPresenter::SelectPage(BankPageType page, const std::optional<std::string>& groupToFocus) {
    ShowPage(page, groupToFocus);
    Launch(Window().TabGroup->SetSelectedTab(page));
}

void BankWindowPresenter::UpdatePimpsOnTabs() {
    for (const auto& [type, presenter] : _pages)
        Window().TabGroup->SetPimpActive(type, presenter->NeedShowPimp());
}

data::UnlockPtr BankWindowService::Unlock() const {
    return _constants.MainButtonsUnfadeUnlocks().at(app::MainBottomButtonType::Bank);
}

bool BankWindowService::NeedShowPimp() {
    return _summons.HasSummonToBuy() || _dailyLots.CanClaimFreeReward();
}

void BankWindowService::Show(BankPageType page, const std::optional<std::string>& groupToFocus) {
    if (!_presenter)
        _presenter = DiWrapper::Create<BankWindowPresenter>();
    _presenter->Show(page, groupToFocus);
}

void BankWindowService::Dispose() {
    // The member is emptied first, so a later Show makes a new presenter instead of using the
    // disposed one.
    if (const auto presenter = std::exchange(_presenter, {}))
        presenter->Dispose();
}

} // namespace meta
