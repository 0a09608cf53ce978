#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class InfoPushService;
}

namespace services {
class ISaveLoadService;
}

namespace app {

class LoadingRoot;

/// The privacy policy and the player's consent to it.
class IPrivacyWindowService {
public:
    virtual ~IPrivacyWindowService() = default;

    /// Ends when the player has agreed.
    virtual Task<> Show() = 0;
    /// Opens the policy in the browser, if its address is an https one. With no address, the game states it itself.
    virtual void OpenPolicy() = 0;
};

class IPrivacyWindowEventReceiver {
public:
    virtual ~IPrivacyWindowEventReceiver() = default;

    virtual void OnAgreeButtonClick() = 0;
    virtual void OnPointerClick(const PointerEvent& event, const Label& mainText) = 0;
};

/// Asks for consent, over the loading screen.
class PrivacyWindow final : public ui::BaseWindow, public IPointerClickHandler {
public:
    void Init(IPrivacyWindowEventReceiver& receiver);
    void UpdateText(std::string header, std::string main, std::string agreeButton);
    void OnPointerClick(const PointerEvent& event) override { _receiver->OnPointerClick(event, *_mainText); }

private:
    Ref<Label> _headerText;
    Ref<Label> _mainText;
    Ref<ui::ButtonDefault> _agreeButton;
    IPrivacyWindowEventReceiver* _receiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, _headerText, _mainText, _agreeButton)
};

class PrivacyWindowPresenter final : public ui::BasePresenter<PrivacyWindow>,
                                     public IPrivacyWindowService,
                                     public IPrivacyWindowEventReceiver {
public:
    INJECT(PrivacyWindowPresenter(LoadingRoot& loadingRoot, services::ISaveLoadService& saves,
                                  ui::InfoPushService& infoPush));

    Task<> Show() override;
    void OpenPolicy() override;
    void OnAgreeButtonClick() override;
    void OnPointerClick(const PointerEvent& event, const Label& mainText) override;

private:
    void OnWindowLoaded(PrivacyWindow& window) override;

    Ref<LoadingRoot> _loadingRoot;
    services::ISaveLoadService& _saves;
    ui::InfoPushService& _infoPush;
    CompletionSource<> _agreed;
};

} // namespace app
