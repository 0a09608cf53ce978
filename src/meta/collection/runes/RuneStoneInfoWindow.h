/*
 * Declares two windows about rune stones, with a presenter, a service interface and a receiver
 * interface for each. Callers open a window through its service interface; the presenter fills the
 * window and registers itself as the receiver, so clicks come back to it. The info window also
 * carries a WindowState from the presenter's Show to the click that acts on it.
 */
#pragma once

#include "meta/collection/runes/RuneItem.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class WindowManager;
}

namespace meta {

// Declared ahead because the window's Init takes it, while its own definition needs the nested
// WindowState and so has to follow the window.
class IRuneStoneInfoEventReceiver;
class RuneStoneMergeCalculator;

/// Describes one stack, and offers to put it into its slot or to take it out.
class RuneStoneInfoWindow final : public ui::BaseWindow {
public:
    // What the player can do with the shown stone. CanClearSlot and CanPlaceInSlot come with an
    // action button; BuffConflict shows the conflict panel in its place, and BareInfo shows
    // neither.
    enum class WindowState { BareInfo = 0, CanClearSlot = 1, CanPlaceInSlot = 2, BuffConflict = 3 };

    void Init(IRuneStoneInfoEventReceiver& receiver);
    /// `occupant` is the stone that this one would replace, if there is one to show.
    void Setup(const RuneSave& rune, const RuneSave* occupant, WindowState state);
    // Only loads the picture of the blocking stone's form; whether the panel around it is visible
    // depends on the state given to Setup.
    void SetConflictForm(int formId);

private:
    Ref<ui::ButtonDefault> _closeButton;
    // Closes the window just as _closeButton does.
    Ref<ui::ButtonDefault> _fadeButton;
    Ref<ui::ButtonDefault> _actionButton;
    Ref<data::TextWrapper> _title;
    Ref<SceneObject> _conflictContainer;
    Ref<ui::ImageWrapper> _conflictForm;
    Ref<RuneInfoWidget> _mainWidget;
    // Hidden when Setup gets no occupant, and _occupiedWidget then keeps its earlier content.
    Ref<SceneObject> _occupiedContainer;
    Ref<RuneInfoWidget> _occupiedWidget;
    // The state of the latest Setup, kept for the click on the action button.
    WindowState _state = WindowState::BareInfo;

    FIELDS_WITH_BASE(BaseWindow, _closeButton, _fadeButton, _actionButton, _title, _conflictContainer, _conflictForm,
                     _mainWidget, _occupiedContainer, _occupiedWidget)
};
DESCRIBE_ENUM(RuneStoneInfoWindow::WindowState, BareInfo, CanClearSlot, CanPlaceInSlot, BuffConflict)

class IRuneStoneInfoEventReceiver {
public:
    virtual ~IRuneStoneInfoEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    // Gets the state the window was last set up with; it is not worked out again at the click.
    virtual void OnActionClicked(RuneStoneInfoWindow::WindowState state) = 0;
};

class IRuneStoneInfoWindowService {
public:
    virtual ~IRuneStoneInfoWindowService() = default;

    /// `onRunesChanged` runs if the player changes a slot.
    virtual void Show(const RuneSave& runeSave, Action onRunesChanged) = 0;
};

/// The only place where the slots change.
class RuneStoneInfoPresenter final : public ui::BasePresenter<RuneStoneInfoWindow>,
                                     public IRuneStoneInfoWindowService,
                                     public IRuneStoneInfoEventReceiver {
public:
    // Keeps references to all four services, so they must outlive the presenter.
    INJECT(RuneStoneInfoPresenter(services::ISaveLoadService& saves, IRuneStonesService& runeStones,
                                  ui::WindowManager& windows, RuneStoneMergeCalculator& calculator))
        : _saves(saves), _runeStones(runeStones), _windows(windows), _calculator(calculator) {}

    void Show(const RuneSave& runeSave, Action onRunesChanged) override;
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnActionClicked(RuneStoneInfoWindow::WindowState state) override;

private:
    void OnWindowLoaded(RuneStoneInfoWindow& window) override { window.Init(*this); }
    // Judges _rune, so Show has to store the stone first.
    RuneStoneInfoWindow::WindowState ChooseState() const;

    services::ISaveLoadService& _saves;
    IRuneStonesService& _runeStones;
    ui::WindowManager& _windows;
    RuneStoneMergeCalculator& _calculator;
    // A copy, because the click that uses it comes after Show has returned and the caller's stone
    // may be gone by then.
    RuneSave _rune;
    // Replaced by each Show, and may be empty, in which case a slot change notifies nobody.
    Action _onRunesChanged;
};

class IRuneStoneBuffsInfoEventReceiver {
public:
    virtual ~IRuneStoneBuffsInfoEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
};

/// Lists what the stone in each slot does.
class RuneStoneBuffsInfoWindow final : public ui::BaseWindow {
public:
    void Init(IRuneStoneBuffsInfoEventReceiver& receiver);

    // Public because the presenter fills the widgets directly, by slot index; there must be at
    // least as many as the entries passed to Show.
    std::vector<Ref<RuneInfoWidget>> RuneInfoWidgets;

private:
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;

    FIELDS_WITH_BASE(BaseWindow, RuneInfoWidgets, _closeButtons)
};

class IRuneStoneBuffsInfoWindowService {
public:
    virtual ~IRuneStoneBuffsInfoWindowService() = default;

    /// One entry for each slot.
    virtual void Show(const std::vector<std::optional<RuneSave>>& runeSaves) = 0;
};

// Keeps no stones of its own: Show writes everything into the widgets, so a later change of slots
// appears only after another Show.
class RuneStoneBuffsInfoPresenter final : public ui::BasePresenter<RuneStoneBuffsInfoWindow>,
                                          public IRuneStoneBuffsInfoWindowService,
                                          public IRuneStoneBuffsInfoEventReceiver {
public:
    void Show(const std::vector<std::optional<RuneSave>>& runeSaves) override;
    void OnCloseClicked() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(RuneStoneBuffsInfoWindow& window) override { window.Init(*this); }
};

} // namespace meta
