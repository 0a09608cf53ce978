/*
 * Declares the epic card's window, its presenter and the two interfaces that link them to each
 * other and to callers. A caller awaits `Show`; the window's close buttons call the receiver, and
 * the presenter completes `_closed`, which lets the caller go on.
 */
#pragma once

#include "battle/session/cards/BattleCardData.h"
#include "ui/windows/BasePresenter.h"

namespace ui {
class ButtonDefault;
}

namespace battle {

class BattleCardItem;
class BattleCardService;

class IUnlockEpicCardWindowEventReceiver {
public:
    virtual ~IUnlockEpicCardWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// Presents the epic card of a champion who has just evolved.
class UnlockEpicCardWindow final : public ui::BaseWindow {
public:
    void Init(IUnlockEpicCardWindowEventReceiver& receiver);
    // Dereferences the field unchecked, so the item must be set before the call.
    BattleCardItem& Card() const { return *_battleCardItem; }

private:
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    Ref<BattleCardItem> _battleCardItem;

    FIELDS_WITH_BASE(BaseWindow, _closeButtons, _battleCardItem)
};

class IUnlockEpicCardWindowService {
public:
    virtual ~IUnlockEpicCardWindowService() = default;

    /// Ends when the player closes the window.
    virtual Task<> Show(BattleCard card) = 0;
};

class UnlockEpicCardWindowPresenter final : public ui::BasePresenter<UnlockEpicCardWindow>,
                                            public IUnlockEpicCardWindowService,
                                            public IUnlockEpicCardWindowEventReceiver {
public:
    INJECT(UnlockEpicCardWindowPresenter(BattleCardService& texts)) : _texts(texts) {}

    Task<> Show(BattleCard card) override;
    void OnCloseClicked() override;

private:
    void OnWindowLoaded(UnlockEpicCardWindow& window) override { window.Init(*this); }

    BattleCardService& _texts;
    // Joins the two calls: `Show` waits on it and `OnCloseClicked` completes it. One field means
    // one showing at a time, since a new `Show` replaces it.
    CompletionSource<> _closed;
};

} // namespace battle
