#pragma once

#include "ui/windows/BaseWindow.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

class InputBlocker;
class UiRoot;

/// Loads windows, stacks the shown ones, and runs their show and hide sequences with the sounds, input blocks and
/// tutorial triggers that go with them. Presenters reach it through `Hooks`.
class WindowManager final : public Owner {
public:
    static constexpr int OrderDelta = 10;

    INJECT(WindowManager(UiRoot& uiRoot, data::IPrefabFactory& prefabFactory, InputBlocker& inputBlocker));

    /// The window of that class, loaded on first use.
    template <class T>
    T& LoadWindow() {
        return dynamic_cast<T&>(LoadWindow(TypeName<T>()));
    }
    BaseWindow& LoadWindow(const std::string& name);
    void TryUnloadWindow(BaseWindow& window);

    /// Showing a window that is already shown brings it to the top. Both go on even if the task is dropped.
    Task<> Show(IWindow& window, bool hideOtherWindows = false, bool isUnderTop = false);
    Task<> Hide(IWindow& window, bool isInstant = false);

    /// Null, and empty, when no window is shown.
    IWindow* GetTopWindow() const;
    std::string GetTopWindowName() const;
    bool IsWindowShown(std::string_view windowName) const;

private:
    Task<> Detach(Task<> sequence);
    Task<> ShowAndHideOthers(Ref<IWindow> window, bool hideOtherWindows, bool isUnderTop);
    Task<> ShowSequence(Ref<IWindow> window, bool isUnderTop);
    Task<> HideSequence(Ref<IWindow> window, bool isInstant);
    Task<> HideWindows(std::vector<Ref<IWindow>> windows);
    void RecalculateWindowOrders();

    Ref<UiRoot> _uiRoot;
    data::IPrefabFactory& _prefabFactory;
    Ref<InputBlocker> _inputBlocker;
    std::map<std::string, Ref<BaseWindow>> _loadedWindows;
    /// In the order shown: from the start of a window's show to the start of its hide.
    std::vector<Ref<IWindow>> _shownWindows;
    /// How many sequences each window has started, so that a superseded one leaves the window to its successor.
    std::map<std::string, int> _sequenceCounts;
};

} // namespace ui
