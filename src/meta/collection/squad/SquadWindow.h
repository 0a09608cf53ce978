#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/tween/Tween.h"
#include "meta/collection/squad/SquadSlot.h"
#include "ui/buttons/TabGroup.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

class ISquadWindowEventReceiver {
public:
    virtual ~ISquadWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnBackgroundClicked() = 0;
    virtual void OnWindowFocusing() = 0;
};

class SquadTabGroup final : public ui::TabGroup<UnitType> {};

/// For one kind of unit at a time, the squad's slots above the cards of the whole collection.
class SquadWindow final : public ui::BaseWindow {
public:
    void Init(ISquadWindowEventReceiver& receiver);
    void SetFoundCount(int owned, int total);
    void ScrollToTop();
    /// Scrolls until there is room below the card for its buttons.
    void RevealButtonsOf(const SceneObject& card);

    void OnFocusing() override { _receiver->OnWindowFocusing(); }

    std::vector<Ref<SquadSlot>> SquadSlots;
    Ref<SceneObject> CardsContainer;
    Ref<SquadTabGroup> TabGroup;

private:
    Ref<Label> _foundText;
    Ref<ScrollView> _scrollView;
    /// How far a selected card reaches below its middle.
    float _selectedCardReach = 0;
    Tween _scrolling;
    Ref<ui::ButtonDefault> _closeButton;
    std::vector<Ref<ui::ButtonListener>> _backgroundButtons;
    Ref<ISquadWindowEventReceiver> _receiver;

    FIELDS_WITH_BASE(BaseWindow, SquadSlots, CardsContainer, TabGroup, _foundText, _scrollView, _selectedCardReach,
                     _closeButton, _backgroundButtons)
};

} // namespace meta
