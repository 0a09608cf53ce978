/*
 * Loads windows by name, keeps a list of the shown ones and runs their show and hide sequences.
 * `Show` and `Hide` hand each sequence to `Detach`, which runs it apart from the caller's task. A
 * sequence blocks input under a key made from the window's name and sends tutorial triggers as it
 * goes. `_sequenceCounts` settles overlaps: after its animation, a sequence removes the blocker
 * only if no newer one has begun for that name. The highest order decides which window is on top.
 */
#include "ui/windows/WindowManager.h"

#include "data/prefabs/PrefabFactory.h"
#include "services/audio/AudioPlayer.h"
#include "ui/input/InputBlocker.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/windows/UiRoot.h"

#include <algorithm>

namespace ui {
namespace {

std::string ToAnimationKey(const std::string& windowName) {
    return windowName + "_Animation";
}

void PlaySound(const std::string& key) {
    if (!key.empty())
        services::AudioPlayer::Play(key);
}

// Passes the outcome of the sequence to whoever waits on `done`. The exception is thrown on as
// well, so the launched task fails too.
Task<> Forward(Task<> sequence, CompletionSource<> done) {
    try {
        co_await sequence;
    } catch (const std::exception&) {
        done.TrySetException(std::current_exception());
        throw;
    }
    done.TrySetResult();
}

} // namespace

REGISTER_COMPONENT(UiRoot)

WindowManager::WindowManager(UiRoot& uiRoot, data::IPrefabFactory& prefabFactory, InputBlocker& inputBlocker)
    : _uiRoot(uiRoot), _prefabFactory(prefabFactory), _inputBlocker(inputBlocker) {
    Hooks::Set(*this);
}

BaseWindow& WindowManager::LoadWindow(const std::string& name) {
    // An unknown name gets an empty entry, which is filled through this reference; a loaded name
    // returns the same window.
    Ref<BaseWindow>& window = _loadedWindows[name];
    if (!window) {
        window = _prefabFactory.Create(&_uiRoot->Object(), "Windows/", name).RequireComponent<BaseWindow>();
        window->SetWindowManager(*this);
    }
    return *window;
}

void WindowManager::TryUnloadWindow(BaseWindow& window) {
    // The window leaves both collections and its blocker goes before the object is destroyed, as
    // its name is still needed for the keys. Unloading in the middle of an animation would
    // otherwise leave input blocked.
    std::erase(_shownWindows, Ref<IWindow>(window));
    _loadedWindows.erase(window.WindowName());
    if (_inputBlocker)
        _inputBlocker->RemoveBlocker(ToAnimationKey(window.WindowName()));
    _prefabFactory.Destroy(window.Object());
}

Task<> WindowManager::Show(IWindow& window, bool hideOtherWindows, bool isUnderTop) {
    return Detach(ShowAndHideOthers(window, hideOtherWindows, isUnderTop));
}

Task<> WindowManager::Hide(IWindow& window, bool isInstant) {
    return Detach(HideSequence(window, isInstant));
}

IWindow* WindowManager::GetTopWindow() const {
    IWindow* top = nullptr;
    for (const Ref<IWindow>& window : _shownWindows) {
        // Among equal orders, the one earlier in the list stays on top.
        if (window && (!top || window->Order() > top->Order()))
            top = window.Get();
    }
    return top;
}

std::string WindowManager::GetTopWindowName() const {
    const IWindow* top = GetTopWindow();
    return top ? top->WindowName() : std::string();
}

bool WindowManager::IsWindowShown(std::string_view windowName) const {
    return std::ranges::any_of(
        _shownWindows, [&](const Ref<IWindow>& window) { return window && window->WindowName() == windowName; });
}

/// A sequence that stopped with whoever asked for it would leave its window half shown, so the manager owns it.
Task<> WindowManager::Detach(Task<> sequence) {
    const CompletionSource<> done;
    Launch(Forward(std::move(sequence), done));
    // The caller waits only for the signal, so dropping this task doesn't stop the sequence.
    return done.Wait();
}

Task<> WindowManager::ShowAndHideOthers(Ref<IWindow> window, bool hideOtherWindows, bool isUnderTop) {
    // A window that is shown again must not be listed twice, nor be among the others that get
    // hidden.
    std::erase_if(_shownWindows, [&](const Ref<IWindow>& shown) { return !shown || shown == window; });
    // This has to be a copy, because `HideSequence` erases from `_shownWindows`.
    std::vector<Ref<IWindow>> others = hideOtherWindows ? _shownWindows : std::vector<Ref<IWindow>>();
    Task<> showing = ShowSequence(window, isUnderTop);
    co_await WhenAll(std::move(showing), HideWindows(std::move(others)));
    if (hideOtherWindows)
        RecalculateWindowOrders();
}

Task<> WindowManager::ShowSequence(Ref<IWindow> window, bool isUnderTop) {
    const std::string name = window->WindowName();
    // A later show or hide of the same window raises the count. If a show took 1 and a hide then
    // took 2, the show finds 1 against 2 after its animation and leaves the blocker to the hide.
    const int sequence = ++_sequenceCounts[name];
    window->SetActive(true);
    IWindow* top = GetTopWindow();
    // The first window gets 0 and a later one goes `OrderDelta` above the top. With `isUnderTop`
    // and a top at 20, the new window takes 20 and the old top moves up to 20 + `OrderDelta`.
    window->SetOrder(top ? top->Order() + (isUnderTop ? 0 : OrderDelta) : 0);
    if (top && isUnderTop)
        top->SetOrder(top->Order() + OrderDelta);
    _shownWindows.push_back(window);

    TutorialService::SendTrigger(name + "_Opened");
    _inputBlocker->AddBlockerSafe(ToAnimationKey(name));
    PlaySound(window->ShowSound());
    co_await window->ShowAnimation();
    if (sequence == _sequenceCounts[name])
        _inputBlocker->RemoveBlocker(ToAnimationKey(name));
    TutorialService::SendTrigger(name + "_Shown");
}

Task<> WindowManager::HideSequence(Ref<IWindow> window, bool isInstant) {
    const std::string name = window->WindowName();
    const int sequence = ++_sequenceCounts[name];
    // This must be read before the window leaves the list. Hiding a window further down doesn't
    // change the focus.
    const bool wasTop = GetTopWindow() == window.Get();
    std::erase(_shownWindows, window);
    if (IWindow* top = GetTopWindow(); top && wasTop)
        top->OnFocusing();

    TutorialService::SendTrigger(name + "_Hiding");
    _inputBlocker->AddBlockerSafe(ToAnimationKey(name));
    // `OnFocusing` and the trigger may already have led to a new show of this window, which must
    // not be covered by a hide animation.
    if (!isInstant && sequence == _sequenceCounts[name]) {
        PlaySound(window->HideSound());
        co_await window->HideAnimation();
    }
    // A newer sequence took over during the animation. The window's active state and the blocker
    // are now its concern.
    if (sequence != _sequenceCounts[name])
        co_return;

    window->OnHidden();
    // `OnHidden` may have shown the window again, or unloaded it.
    if (window && sequence == _sequenceCounts[name]) {
        window->SetActive(false);
        _inputBlocker->RemoveBlocker(ToAnimationKey(name));
    }
    TutorialService::SendTrigger(name + "_Hidden");
    if (IWindow* top = GetTopWindow())
        top->OnFocused();
}

Task<> WindowManager::HideWindows(std::vector<Ref<IWindow>> windows) {
    std::vector<Task<>> hides;
    // Every hide is created before the wait, so that they are awaited together and not one after
    // another.
    for (const Ref<IWindow>& window : windows)
        hides.push_back(HideSequence(window, false));
    return WhenAll(std::move(hides));
}

void WindowManager::RecalculateWindowOrders() {
    // Empty references must go first, since sorting calls `Order` on each entry.
    std::erase_if(_shownWindows, [](const Ref<IWindow>& window) { return !window; });
    std::ranges::sort(_shownWindows, {}, [](const Ref<IWindow>& window) { return window->Order(); });
    int order = 0;
    // `std::exchange` returns the old value while it steps `order` on, so orders 0, 30 and 50
    // become 0, `OrderDelta` and twice `OrderDelta`. This closes the gaps that hidden windows
    // leave.
    for (const Ref<IWindow>& window : _shownWindows)
        window->SetOrder(std::exchange(order, order + OrderDelta));
}

} // namespace ui
