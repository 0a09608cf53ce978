/*
 * Puts on screen what the animators ask for: it fills the large card, switches to the layout of
 * all cards and plays the matching animation. Moments in the animation come back as named events,
 * which start the counting or are passed on to the receiver. The quantity takes two steps:
 * `PrepareQuantity` shows the starting number and stores the range, and the event turns that range
 * into a tween. Tweens left from an earlier card must be ended before new content goes in.
 */
#include "meta/progression/chests/ChestOpenWindow.h"

#include "data/presets/SpritePreset.h"

namespace meta {
namespace {

// A card that is neither a resource nor a unit gets the rune icon.
Sprite MiniIconOf(const ChestOpenData& card) {
    const auto& sprites = data::SpritePreset::Instance();
    if (const auto* resource = card.TryAs<ResourceChestOpenData>())
        return sprites.GetSprite(resource->CardData.ResourceType, 0);
    return sprites.TryGetCommonSprite(card.TryAs<UnitChestOpenData>() ? "soul_icon" : "rune_icon", 0);
}

} // namespace

REGISTER_COMPONENT(ChestOpenWindow)

void ChestOpenWindow::Init(IChestOpenWindowEventReceiver& receiver) {
    _receiver = receiver;
    _nextButton->SetClickAction([this] { _receiver->OnNextClicked(); });
    _skipButton->SetClickAction([this] { _receiver->OnSkipClicked(); });
    Listen(_windowAnimator->Animator().EventRaised, [this](const std::string& name) {
        if (name == "OnAnimation_StartCounting")
            OnAnimation_StartCounting();
        else if (name == "OnAnimation_CheckPushNewUnitWindow")
            _receiver->CheckPushNewUnitWindow();
    });
}

void ChestOpenWindow::SetPimpCount(int count) const {
    _pimpContainer->SetActive(true);
    _pimpText->SetText(std::to_string(count));
}

void ChestOpenWindow::OpenFirstCard(ChestTypes type, const ChestOpenData& card) {
    // An earlier chest may have ended on the layout of all cards, so both groups are set here.
    _showOffGroup->SetActive(true);
    _allCardsGroup->SetActive(false);
    _chestVisual->SetupVisual(type);
    InitShowOffCard(card);
}

Task<> ChestOpenWindow::Reopen(ChestTypes type) {
    _chestVisual->SetupVisual(type);
    return _windowAnimator->PlayAnimationAndWait("Reopen");
}

Task<> ChestOpenWindow::OpenNextCard(const ChestOpenData& card) {
    // A quick tap finds the card before this one still on its way in.
    _nextCardSwap.Complete();
    // The old content stays for `_nextCardInitDelay` while the animation already runs. The
    // callback holds its own copy of the card because it fires after this method has returned.
    _nextCardSwap = Tween::Sequence(*this)
                        .AppendInterval(_nextCardInitDelay)
                        .AppendCallback([this, card] { InitShowOffCard(card); })
                        .SetUnscaled();
    return _windowAnimator->PlayAnimationAndWait("NextCard");
}

Task<> ChestOpenWindow::OpenLastCard(const ChestOpenData& card) {
    // A swap still waiting would put the earlier card over this one.
    _nextCardSwap.Kill();
    InitShowOffCard(card);
    return _windowAnimator->PlayAnimationAndWait("LastCard");
}

Task<> ChestOpenWindow::ShowAllCards(const std::vector<ChestOpenData>& cards) {
    _nextCardSwap.Kill();
    _showOffGroup->SetActive(false);
    _allCardsGroup->SetActive(true);
    // Slots without a card are switched off: with 10 slots and 4 cards, the last 6 disappear.
    for (size_t i = 0; i < _allCards.size(); ++i) {
        _allCards[i]->Object().SetActive(i < cards.size());
        if (i < cards.size())
            _allCards[i]->Init(cards[i], true);
    }
    return _windowAnimator->PlayAnimationAndWait(ShowAllCardsAnimation);
}

void ChestOpenWindow::FinishCounting() {
    // A count that the animation has not started yet must become a tween first, or there would be
    // nothing to complete. If it already runs, this call changes nothing.
    OnAnimation_StartCounting();
    _rewardQuantityTweener.Complete();
}

void ChestOpenWindow::OnHidden() {
    for (const auto& card : _showOffCards)
        card->Dispose();
    for (const auto& card : _allCards)
        card->Dispose();
}

void ChestOpenWindow::InitShowOffCard(const ChestOpenData& card) {
    // The quantity has its own label beside the large card, so the card itself hides it.
    for (const auto& view : _showOffCards)
        view->Init(card, false);
    _unitName->Localize(card.Name);
    _stickerMultiplier->Init(card.Multiplier);
    _miniIcon->SetSprite(MiniIconOf(card));
    PrepareQuantity(card);
}

void ChestOpenWindow::PrepareQuantity(const ChestOpenData& card) {
    // A count still running would go on writing the earlier card's numbers.
    _rewardQuantityTweener.Kill();
    _pendingCount.reset();
    // A quantity of 50 with multiplier 5 starts at 10 and counts up to 50. A multiplier of 0
    // starts at 0.
    const int start = card.Multiplier != 0 ? card.Quantity / card.Multiplier : 0;
    ShowQuantity(start);
    if (card.Multiplier != 1)
        _pendingCount = {start, card.Quantity};
}

void ChestOpenWindow::ShowQuantity(int quantity) const {
    _rewardQuantity->SetParameter(quantity).Localize("#chest_open_card_quantity");
}

void ChestOpenWindow::OnAnimation_StartCounting() {
    // Taking the range out makes a second event harmless: the count does not start over.
    if (const auto count = std::exchange(_pendingCount, std::nullopt))
        _rewardQuantityTweener = Tween::Value(*this, count->first, count->second, _quantityDuration,
                                              [this](int quantity) { ShowQuantity(quantity); });
}

} // namespace meta
