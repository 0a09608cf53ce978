/*
 * Declares the dialog that guards the deletion of progress, as a window, its click receiver and a
 * presenter. Callers see the presenter as IRemoveProgressWindowService and await its answer; the
 * window sees it as the receiver of its clicks. The presenter holds the state, and the window just
 * shows it.
 */
#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/dialogs/IRemoveProgressWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace ui {

class IRemoveProgressWindowEventReceiver {
public:
    virtual ~IRemoveProgressWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
    virtual void OnActionButtonClicked() = 0;
};

/// The last warning before the progress is deleted.
class RemoveProgressWindow final : public BaseWindow {
public:
    void Init(IRemoveProgressWindowEventReceiver& receiver);
    void UpdateText(std::string header, std::string main, std::string timer, std::string button);

private:
    Ref<ButtonDefault> _actionButton;
    std::vector<Ref<ButtonDefault>> _closeButtons;
    Ref<Label> _headerText;
    Ref<Label> _mainText;
    Ref<Label> _timerText;

    FIELDS_WITH_BASE(BaseWindow, _actionButton, _closeButtons, _headerText, _mainText, _timerText)
};

class RemoveProgressWindowWindowPresenter final : public BasePresenter<RemoveProgressWindow>,
                                                  public IRemoveProgressWindowService,
                                                  public IRemoveProgressWindowEventReceiver {
public:
    // Clicks needed in one showing; closing the window and asking again starts from the full
    // number.
    static constexpr int RequiredClickAmount = 3;

    /// A request that is still open ends with false.
    Task<bool> RequireDelete() override;
    void OnCloseClicked() override { Finish(false); }
    void OnActionButtonClicked() override;

private:
    void OnWindowLoaded(RemoveProgressWindow& window) override { window.Init(*this); }
    void UpdateWindowText();
    void Finish(bool isConfirmed);

    // Belongs to the request in progress. It is swapped for an empty one whenever a request ends,
    // so one answer cannot reach two requests.
    CompletionSource<bool> _completion;
    // Set by RequireDelete and shown in the timer text after each click.
    int _requiredClickRemain = 0;
};

} // namespace ui
