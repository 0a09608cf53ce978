/*
 * Draws the message box: it forwards clicks to the receiver, fills in the texts and fades the
 * whole canvas group. The object is active from the start of `Show` until the fade of `Hide`
 * completes.
 */
#include "ui/popups/InfoPushWindow.h"

#include "engine/tween/Tweens.h"

namespace ui {

REGISTER_COMPONENT(InfoPushWindow)

void InfoPushWindow::Init(IInfoPushWindowEventReceiver& receiver) {
    const Ref<IInfoPushWindowEventReceiver> events(receiver);
    _confirmButton->SetClickAction([events] { events->OnConfirmClicked(); });
    _cancelButton->SetClickAction([events] { events->OnCancelClicked(); });
    _bgButton->SetClickAction([events] { events->OnBgClicked(); });
}

void InfoPushWindow::Setup(const InfoPushState& state) {
    _title->Localize(state.TitleText);
    _descr->Localize(state.DescrText);
    _confirmButton->Localize(state.ConfirmButtonText);
    if (state.HasCancelAction())
        _cancelButton->Localize(state.CancelButtonText);
    _cancelButton->SetActive(state.HasCancelAction());
}

Task<> InfoPushWindow::Show() {
    // Transparent before it becomes active, so the box does not flash at full opacity.
    _canvasGroup->SetAlpha(0);
    Object().SetActive(true);
    return FadeTo(1).Wait();
}

Task<> InfoPushWindow::Hide() {
    return FadeTo(0).OnComplete([this] { Object().SetActive(false); }).Wait();
}

Tween InfoPushWindow::FadeTo(float alpha) {
    const Tween fade = tweens::Fade(_canvasGroup->Object(), alpha, _fadeDuration).SetUnscaled();
    // The new fade takes the old one's place, so two never pull the alpha in opposite directions.
    std::exchange(_fade, fade).Kill();
    return fade;
}

} // namespace ui
