#pragma once

#include "engine/tween/Tween.h"
#include "meta/progression/chests/ChestViews.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

class IChestOpenWindowEventReceiver {
public:
    virtual ~IChestOpenWindowEventReceiver() = default;

    virtual void OnNextClicked() = 0;
    virtual void OnSkipClicked() = 0;
    /// A window above this one is closing.
    virtual void OnWindowFocusing() = 0;
    /// The card has come to rest.
    virtual void CheckPushNewUnitWindow() = 0;
};

/// A chest whose cards fly out one by one, and are then laid out together.
class ChestOpenWindow final : public ui::BaseWindow {
public:
    static constexpr const char* ShowAllCardsAnimation = "ShowAllCards";

    void Init(IChestOpenWindowEventReceiver& receiver);

    void SetNewActive(bool isActive) const { _stickerNew->SetActive(isActive); }
    void HideCountPimp() const { _pimpContainer->SetActive(false); }
    void SetPimpCount(int count) const;
    void SetSkipButtonActive(bool isActive) const { _skipButton->SetActive(isActive); }

    /// Prepares the chest for `Show` or `Reopen`.
    void OpenFirstCard(ChestTypes type, const ChestOpenData& card);
    // These four end with their animation.
    Task<> Reopen(ChestTypes type);
    Task<> OpenNextCard(const ChestOpenData& card);
    Task<> OpenLastCard(const ChestOpenData& card);
    /// Cards for which there is no slot are left out.
    Task<> ShowAllCards(const std::vector<ChestOpenData>& cards);
    /// Shows the card's full quantity, for an animation that was cut short.
    void FinishCounting();

    void OnFocusing() override { _receiver->OnWindowFocusing(); }
    void OnHidden() override;

private:
    void InitShowOffCard(const ChestOpenData& card);
    void PrepareQuantity(const ChestOpenData& card);
    void ShowQuantity(int quantity) const;
    void OnAnimation_StartCounting();

    Ref<SceneObject> _stickerNew;
    Ref<SceneObject> _pimpContainer;
    Ref<Label> _pimpText;
    Ref<data::TextWrapper> _unitName;
    Ref<ChestCardSticker> _stickerMultiplier;
    float _nextCardInitDelay = 0.3f;
    Ref<ui::ButtonDefault> _nextButton;
    Ref<ui::ButtonDefault> _skipButton;
    Ref<ChestVisual> _chestVisual;
    /// The large card with its texts, and the layout of all cards: one or the other is shown.
    Ref<SceneObject> _showOffGroup;
    Ref<SceneObject> _allCardsGroup;
    std::vector<Ref<ChestOpenCard>> _showOffCards;
    std::vector<Ref<ChestOpenCard>> _allCards;
    Ref<Image> _miniIcon;
    Ref<data::TextWrapper> _rewardQuantity;
    float _quantityDuration = 0.3f;

    /// From where to where the quantity counts, once the animation says so.
    std::optional<std::pair<int, int>> _pendingCount;
    Tween _rewardQuantityTweener;
    Tween _nextCardSwap;
    Ref<IChestOpenWindowEventReceiver> _receiver;

    FIELDS_WITH_BASE(BaseWindow, _stickerNew, _pimpContainer, _pimpText, _unitName, _stickerMultiplier,
                     _nextCardInitDelay, _nextButton, _skipButton, _chestVisual, _showOffGroup, _allCardsGroup,
                     _showOffCards, _allCards, _miniIcon, _rewardQuantity, _quantityDuration)
};

} // namespace meta
