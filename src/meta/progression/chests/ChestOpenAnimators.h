#pragma once

#include "meta/progression/chests/ChestOpenWindow.h"

namespace meta {

/// Plays one chest on the window, from its first card until it may give way.
class IChestOpenAnimator {
public:
    virtual ~IChestOpenAnimator() = default;

    /// The card on screen; null once the chest has been shown to its end.
    virtual const ChestOpenData* CurrentData() const = 0;
    /// With `isReopen` the window is already up, with an earlier chest.
    virtual void ShowCards(ChestTypes type, std::vector<ChestOpenData> dataList, bool isReopen) = 0;
    virtual bool CanHide() const = 0;
    virtual void ShowNext() = 0;
    virtual void Skip() = 0;
};

/// For a chest with one reward.
class SingleCardAnimator final : public Owner, public IChestOpenAnimator {
public:
    explicit SingleCardAnimator(ChestOpenWindow& window) : _window(window) {}

    const ChestOpenData* CurrentData() const override { return _currentData ? &*_currentData : nullptr; }
    void ShowCards(ChestTypes type, std::vector<ChestOpenData> dataList, bool isReopen) override;
    bool CanHide() const override { return _isShown; }
    void ShowNext() override;
    void Skip() override {}

private:
    Task<> Appear(ChestTypes type, bool isReopen);

    Ref<ChestOpenWindow> _window;
    std::optional<ChestOpenData> _currentData;
    bool _isShown = false;
};

/// For a chest with several rewards: card by card, and then all together.
class MultipleCardsAnimator final : public Owner, public IChestOpenAnimator {
public:
    explicit MultipleCardsAnimator(ChestOpenWindow& window) : _window(window) {}

    const ChestOpenData* CurrentData() const override;
    void ShowCards(ChestTypes type, std::vector<ChestOpenData> dataList, bool isReopen) override;
    bool CanHide() const override { return _state == State::AllCardsShown; }
    void ShowNext() override;
    void Skip() override;

private:
    enum class State { FirstCard, NextCard, LastCard, AllCardsShowing, AllCardsShown };

    int Remaining() const { return static_cast<int>(_dataList.size()) - _shownCardId; }
    /// Also updates the "new" sticker and the counter.
    const ChestOpenData& TakeCard(State state);
    Task<> ShowAllCards();

    Ref<ChestOpenWindow> _window;
    std::vector<ChestOpenData> _dataList;
    /// How many cards have been taken.
    int _shownCardId = 0;
    State _state = State::FirstCard;
};

} // namespace meta
