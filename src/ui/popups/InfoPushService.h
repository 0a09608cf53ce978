#pragma once

#include "ui/popups/InfoPushState.h"

namespace ui {

class InfoPushPresenter;
class InfoPushWindow;

/// Holds the message box in the core scene, which exists before there is a window manager.
class InfoPushWindowContainer final : public Component {
public:
    ui::InfoPushWindow& InfoPushWindow() const { return *_infoPushWindow; }

private:
    Ref<ui::InfoPushWindow> _infoPushWindow;

    FIELDS(_infoPushWindow)
};

/// The game's one modal message box.
class InfoPushService final {
public:
    INJECT(InfoPushService(InfoPushWindowContainer& windowContainer));
    ~InfoPushService();

    /// Ends when the box has closed. Showing while it is open replaces its content.
    Task<> Show(InfoPushState state);
    /// While it is open or fading.
    bool IsShown() const;

private:
    Ref<InfoPushWindowContainer> _windowContainer;
    std::unique_ptr<InfoPushPresenter> _presenter;
};

} // namespace ui
