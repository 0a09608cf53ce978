/*
 * Ties the shop's window, its presenter and the service that opens it together. The service owns
 * the presenter, the presenter owns one presenter for each page, and the window holds the page
 * views and tabs they work on. Taps and focus changes travel back from the window through the
 * event receiver interface.
 */
#pragma once

#include "meta/shop/bank/IBankWindowService.h"
#include "ui/buttons/TabGroup.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
}
namespace services {
class TimersUpdateService;
}

namespace meta {

class BankPagePresenter;
class DailyLotsService;
class OffersBankPage;
class PrimaryBankPage;
class SummonBankPage;
class SummonsService;

// Lets the window report to its presenter without knowing the presenter's type.
class IBankWindowEventReceiver {
public:
    virtual ~IBankWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnWindowFocusing() = 0;
};

class BankTabGroup final : public ui::TabGroup<BankPageType> {};

/// The shop: three pages behind a row of tabs.
class BankWindow final : public ui::BaseWindow {
public:
    void Init(IBankWindowEventReceiver& receiver);
    void OnFocusing() override;

    Ref<BankTabGroup> TabGroup;
    Ref<meta::PrimaryBankPage> PrimaryBankPage;
    Ref<meta::SummonBankPage> SummonBankPage;
    Ref<meta::OffersBankPage> OffersBankPage;

private:
    Ref<ui::ButtonDefault> _backButton;
    // Null until Init, which is why OnFocusing tests it: focus may come before the presenter is
    // attached.
    IBankWindowEventReceiver* _eventReceiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, TabGroup, PrimaryBankPage, SummonBankPage, OffersBankPage, _backButton)
};

/// Switches the bank's pages, and hands the current one its timer ticks.
class BankWindowPresenter final : public ui::BasePresenter<BankWindow>, public IBankWindowEventReceiver {
public:
    INJECT(BankWindowPresenter(services::TimersUpdateService& timers)) : _timers(timers) {}

    void Show(BankPageType page, const std::optional<std::string>& groupToFocus);
    void OnCloseClicked() override;
    void OnWindowFocusing() override;

private:
    void OnWindowLoaded(BankWindow& window) override;
    void OnDisposed() override;
    void OnTimerUpdated(TimeSpan delta);
    void OnAllOffersSold();
    // Gives back the requested page when it can be shown, else the first that can, else the
    // requested one after all.
    BankPageType ChoosePage(BankPageType requested) const;
    void ShowPage(BankPageType page, const std::optional<std::string>& groupToFocus = {});
    void SelectPage(BankPageType page, const std::optional<std::string>& groupToFocus = {});
    void UpdatePimpsOnTabs();

    services::TimersUpdateService& _timers;
    // Owns the page presenters. The current page is only a reference to one of these entries.
    OrderedMap<BankPageType, std::shared_ptr<BankPagePresenter>> _pages;
    /// None while the bank is closed.
    Ref<BankPagePresenter> _currentPage;
    // Held from opening to closing, so pages get no ticks while the bank is closed.
    Subscription _timer;
};

/// Makes the presenter on first use, since the pages need services that themselves lead to the bank.
class BankWindowService final : public IBankWindowService, public IDisposable {
public:
    INJECT(
        BankWindowService(SummonsService& summons, DailyLotsService& dailyLots, data::CommonConstantsConfig& constants))
        : _summons(summons), _dailyLots(dailyLots), _constants(constants) {}

    data::UnlockPtr Unlock() const override;
    bool NeedShowPimp() override;
    void Show(BankPageType page, const std::optional<std::string>& groupToFocus) override;
    void Dispose() override;

private:
    SummonsService& _summons;
    DailyLotsService& _dailyLots;
    data::CommonConstantsConfig& _constants;
    // Empty before the first Show and again after Dispose.
    std::shared_ptr<BankWindowPresenter> _presenter;
};

} // namespace meta
