/*
 * Shows a confirmation window after a purchase and keeps pop-ups back meanwhile. A caller sees
 * only a small service interface, which the presenter template implements for a given window type.
 * Show blocks the pushes and launches the window, the loaded window gets its back button wired to
 * Hide, and Hide lifts the block at the end.
 */
#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/popups/PushWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace meta {

/// Confirms that the premium pass was bought.
class IPremiumPassActivateWindowService {
public:
    virtual ~IPremiumPassActivateWindowService() = default;
    virtual void Show() = 0;
};

/// Confirms that a paid road map was bought.
class IPremiumRoadmapActivateWindowService {
public:
    virtual ~IPremiumRoadmapActivateWindowService() = default;
    virtual void Show() = 0;
};

/// A celebration whose content is all in its tree.
class ActivateWindow : public ui::BaseWindow {
public:
    void Init(Action onBack) { _backButton->SetClickAction(std::move(onBack)); }
    std::string ShowSound() const override { return "Reward"; }

private:
    Ref<ui::ButtonDefault> _backButton;

    FIELDS_WITH_BASE(BaseWindow, _backButton)
};

// Adds nothing to its base, but as a type of its own it can be registered and can select its own
// presenter.
class PremiumPassActivateWindow final : public ActivateWindow {};
class PremiumRoadmapActivateWindow final : public ActivateWindow {};

/// Shows an `ActivateWindow`, and holds pop-ups back until it has gone.
template <class View, class Service>
class ActivateWindowPresenter : public ui::BasePresenter<View>, public Service {
public:
    static constexpr const char* BlockKey = "PremiumPassActivateWindow";

    INJECT(ActivateWindowPresenter(ui::PushWindowService& pushWindows)) : _pushWindowService(pushWindows) {}

    void Show() override {
        _pushWindowService.BlockPushes(BlockKey);
        // Launch and Window come from a base that depends on View, so they are found only through
        // `this->`.
        this->Launch(this->Window().Show());
    }

private:
    void OnWindowLoaded(View& window) override {
        window.Init([this] { this->Launch(Hide()); });
    }

    Task<> Hide() {
        co_await this->Window().Hide();
        // Must follow the awaited Hide: with the block lifted earlier, a pop-up could appear while
        // this window is still closing.
        _pushWindowService.UnblockPushes(BlockKey);
    }

    ui::PushWindowService& _pushWindowService;
};

using PremiumPassActivateWindowPresenter =
    ActivateWindowPresenter<PremiumPassActivateWindow, IPremiumPassActivateWindowService>;
using PremiumRoadmapActivateWindowPresenter =
    ActivateWindowPresenter<PremiumRoadmapActivateWindow, IPremiumRoadmapActivateWindowService>;

} // namespace meta
