/*
 * Splits the dialog into a window that only sets its widgets and a presenter that decides what
 * they say. Other code asks through IInsufficientResourceService; clicks come back from the window
 * through the event receiver interface, which the presenter also implements. One window serves
 * both kinds of lack, so each request has to set every part that differs between them.
 */
#pragma once

#include "data/localization/LocalizationService.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/windows/BasePresenter.h"

namespace meta {
class BankGroupsService;
class IBankWindowService;
} // namespace meta

namespace ui {

// Keeps the window free of any knowledge of its presenter: it reports clicks here and takes no
// decision itself.
class IInsufficientResourceWindowEventReceiver {
public:
    virtual ~IInsufficientResourceWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnMainButtonClicked() = 0;
};

/// Says what the player lacks.
class InsufficientResourceWindow final : public BaseWindow {
public:
    void Init(IInsufficientResourceWindowEventReceiver& receiver);
    void UpdateText(std::string header, std::string descr, std::string button);
    void SetPicture(Sprite sprite) { _picture->SetSprite(std::move(sprite)); }
    void SetupBar(data::ResourceType type) { _resourceBarsContainer->CreateOrSetupBar(type); }
    // Switches the whole container object, so the bar made by SetupBar goes with it. A lack of
    // cards uses this to hide a bar left from an earlier lack of resources.
    void SetResourceBarActive(bool isActive) { _resourceBarsContainer->Object().SetActive(isActive); }
    void SetButtonActive(bool isActive) { _goToButton->SetActive(isActive); }

private:
    Ref<ButtonDefault> _goToButton;
    Ref<ButtonDefault> _closeButton;
    Ref<data::TextWrapper> _headerText;
    Ref<data::TextWrapper> _descrText;
    Ref<Image> _picture;
    Ref<ResourceBarsContainer> _resourceBarsContainer;

    FIELDS_WITH_BASE(BaseWindow, _goToButton, _closeButton, _headerText, _descrText, _picture, _resourceBarsContainer)
};

class InsufficientResourceWindowPresenter final : public BasePresenter<InsufficientResourceWindow>,
                                                  public IInsufficientResourceService,
                                                  public IInsufficientResourceWindowEventReceiver {
public:
    INJECT(InsufficientResourceWindowPresenter(meta::IBankWindowService& bankWindowService,
                                               meta::BankGroupsService& bankGroups));

    void ShowLackOfResources(data::ResourceType resource, int lackAmount) override;
    void ShowLackOfCards(meta::UnitType unitType, int lackAmount) override;
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnMainButtonClicked() override;

private:
    // Binds the buttons when the window is loaded, and not on each showing, because the handlers
    // read the current request from the fields below.
    void OnWindowLoaded(InsufficientResourceWindow& window) override { window.Init(*this); }
    std::string Describe(const std::string& key, data::Replacers values);

    meta::IBankWindowService& _bankWindowService;
    meta::BankGroupsService& _bankGroups;
    // The last request, kept for the main button. _resource has a meaning only while _isCards is
    // false.
    data::ResourceType _resource{};
    bool _isCards = false;
    int _lackAmount = 0;
};

} // namespace ui
