/*
 * Declares the message box's view and the interface through which it reports clicks. The view
 * makes no decisions: whoever implements the receiver chooses when to call `Setup`, `Show` and
 * `Hide`. `Init` comes first, as it connects the buttons.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/tween/Tween.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/popups/InfoPushState.h"

namespace ui {

class IInfoPushWindowEventReceiver {
public:
    virtual ~IInfoPushWindowEventReceiver() = default;
    virtual void OnConfirmClicked() = 0;
    virtual void OnCancelClicked() = 0;
    virtual void OnBgClicked() = 0;
};

/// The view of the message box. It fades by itself instead of going through the window manager.
class InfoPushWindow final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(IInfoPushWindowEventReceiver& receiver);
    void Setup(const InfoPushState& state);
    Task<> Show();
    Task<> Hide();
    // True during fades in both directions; the presenter ignores clicks meanwhile, so a box
    // cannot be closed twice.
    bool IsAnimating() const { return _fade.IsActive(); }

private:
    Tween FadeTo(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.3f;
    Ref<data::TextWrapper> _title;
    Ref<data::TextWrapper> _descr;
    Ref<ButtonDefault> _confirmButton;
    Ref<ButtonDefault> _cancelButton;
    Ref<ButtonListener> _bgButton;
    // The latest fade, kept so that the next one can stop it.
    Tween _fade;

    FIELDS(_canvasGroup, _fadeDuration, _title, _descr, _confirmButton, _cancelButton, _bgButton)
};

} // namespace ui
