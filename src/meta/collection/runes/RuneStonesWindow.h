/*
 * Declares the main rune stones' window, the receiver interface through which it reports taps and
 * focus, and the presenter behind it. The presenter is both the service that others use to open
 * the window and the receiver of its events. It holds no stones of its own: it asks the rune stone
 * service and the merge window's service when it needs an answer.
 */
#pragma once

#include "meta/collection/runes/IRuneStonesWindowService.h"
#include "meta/collection/runes/RuneLists.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BasePresenter.h"

namespace meta {

class IRuneStoneBuffsInfoWindowService;
class IRuneStoneInfoWindowService;
class IRuneStoneMergeWindowService;

class IRuneStonesEventReceiver {
public:
    virtual ~IRuneStonesEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnInfoClicked() = 0;
    // Takes the button's object so that the hint about too few stones can appear at it.
    virtual void OnMergeClicked(SceneObject& button) = 0;
    virtual void OnWindowFocusing() = 0;
};

/// The five slots, above every rune stone that the player owns.
class RuneStonesWindow final : public ui::BaseWindow {
public:
    // Keeps the receiver's address, so the receiver must live as long as the window can report to
    // it.
    void Init(IRuneStonesEventReceiver& receiver);
    void SetMergeAvailable(bool isAvailable);
    void OnFocusing() override;

    /// In the order of their forms.
    std::vector<Ref<RuneSlot>> Slots;
    Ref<RuneItemGridAdapter> Grid;

private:
    Ref<ui::ButtonDefault> _closeButton;
    Ref<ui::ButtonDefault> _infoButton;
    Ref<ui::ButtonDefault> _mergeButton;
    // Null until `Init`. It is set in code, so it is not among the fields listed below.
    IRuneStonesEventReceiver* _receiver = nullptr;

    FIELDS_WITH_BASE(BaseWindow, Slots, Grid, _closeButton, _infoButton, _mergeButton)
};

/// Fills the rune stones' window and opens the smaller ones from it.
class RuneStonesPresenter final : public ui::BasePresenter<RuneStonesWindow>,
                                  public IRuneStonesWindowService,
                                  public IRuneStonesEventReceiver {
public:
    INJECT(RuneStonesPresenter(IRuneStoneInfoWindowService& infoWindow, IRuneStoneMergeWindowService& mergeWindow,
                               IRuneStoneBuffsInfoWindowService& buffsWindow, IRuneStonesService& runeStones))
        : _infoWindow(infoWindow), _mergeWindow(mergeWindow), _buffsWindow(buffsWindow), _runeStones(runeStones) {}

    bool HasNewRunes() const override { return _runeStones.HasNewRunes(); }
    // Needs only the merge service, so it can be asked without this window being open.
    bool HasRunesToMerge() const override;
    void Show() override;

    void OnCloseClicked() override;
    void OnInfoClicked() override;
    void OnMergeClicked(SceneObject& button) override;
    // Refreshes just the merge button, not the slots or the list. `Refresh` is the one that
    // updates all three.
    void OnWindowFocusing() override { Window().SetMergeAvailable(HasRunesToMerge()); }

private:
    void OnWindowLoaded(RuneStonesWindow& window) override;
    // Handles taps from both the slots and the list.
    void OnRuneClicked(const RuneSave& rune);
    void Refresh();

    IRuneStoneInfoWindowService& _infoWindow;
    IRuneStoneMergeWindowService& _mergeWindow;
    IRuneStoneBuffsInfoWindowService& _buffsWindow;
    IRuneStonesService& _runeStones;
    // This and `_list` are null until `OnWindowLoaded` has run, so `Refresh` must not be called
    // earlier.
    std::shared_ptr<RuneSlotsCollectionPresenter> _slots;
    std::shared_ptr<RuneItemsCollectionPresenter> _list;
};

} // namespace meta
