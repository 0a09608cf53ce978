/*
 * Runs the choice of battle cards as coroutines held by `_flow`. A request raises a counter; the
 * first one opens the window after a short delay, draws an offer and stops time. A tap on a card
 * applies it and lowers the counter, and the window then either takes a new offer or closes and
 * gives time back. Rerolls replace the offer in place, for resources or an advert, and leave the
 * counter alone.
 */
#include "battle/session/cards/BattleCardsWindowPresenter.h"

#include "battle/session/cards/BattleCardItem.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/cards/BattleCardsTutorialTracker.h"
#include "battle/session/cards/IBattleCardsGenerator.h"
#include "battle/session/cards/UnlockEpicCardWindow.h"
#include "battle/units/elements/ElementService.h"
#include "battle/units/elements/ElementView.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/resources/ResourceService.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "services/ads/IAdsService.h"
#include "services/audio/AudioPlayer.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/input/InputBlocker.h"

namespace battle {

namespace {

constexpr const char* BlockInputKey = "BattleCardsWindow";

data::ResourceAmount ToResource(const data::PriceData& price) {
    const data::RewardData& cost = price.As<data::RewardPrice>().Reward;
    return {cost.As<data::ResourceReward>().ResourceType, cost.Quantity};
}

} // namespace

void BattleCardsWindowPresenter::Show() {
    if (!_generator.HasCardsInPool())
        return;
    // While the window is open a request is just counted, and `Choose` serves it later: two
    // requests mean two offers in a row.
    ++_showRequestsCount;
    if (_stage == Stage::Closed)
        _flow.Launch(Open());
}

void BattleCardsWindowPresenter::ForceHide() {
    // The flow stops first, so that a suspended `Open` or `Choose` cannot go on with a closed
    // window. `ResumeBattle` then lifts the input blocker that such a `Choose` may have left.
    _flow.StopAll();
    HideWindow();
    if (IsWindowLoaded())
        Window().SetActive(false);
    ResumeBattle();
}

Task<> BattleCardsWindowPresenter::Open() {
    _stage = Stage::Opening;
    co_await DelayUnscaled(WindowOpenDelay);

    const BattleCardList cards = DrawForNextChoice();
    if (cards.empty()) {
        HideWindow();
        ResumeBattle();
        co_return;
    }

    // Read before time stops, so that a battle running at 2.0 goes on at 2.0 afterwards.
    _previousTimeScale = _time.TimeScale();
    _time.StopTime();
    Launch(Window().Show());
    SetupCards(cards);
    UpdateRerollButton();
    Window().SetElementView(_elements.GetSynergyCountersData());
}

BattleCardList BattleCardsWindowPresenter::DrawCards() {
    return _generator.DrawCards(static_cast<int>(Window().Cards.size()));
}

BattleCardList BattleCardsWindowPresenter::DrawForNextChoice() {
    _generator.ResetRepeatedDrawCount();
    return DrawCards();
}

void BattleCardsWindowPresenter::SetupCards(const BattleCardList& cards) {
    const std::vector<Ref<BattleCardItem>>& items = Window().Cards;
    for (size_t i = 0; i < items.size(); ++i) {
        BattleCardItem& item = *items[i];
        // With three places and two cards, the third item is switched off and not set up.
        item.Object().SetActive(i < cards.size());
        if (i >= cards.size())
            continue;

        const BattleCard& card = cards[i];
        item.Init(card, _texts, _evolve.GetData(*card), card->CardType == BattleCardType::HireChampion,
                  [this](BattleCardItem& clicked) { OnCardClicked(clicked); });
        // For the other card types `IntValue` is read as a champion id, and the first damage type
        // is the one shown; `at` throws if there is none.
        if (card->CardType != BattleCardType::AbilityCast)
            item.SetupDamageType(
                _characteristics.GetDamageTypesOfUnitAbilities(meta::UnitType::Champion, card->IntValue).at(0));
        Launch(item.PlayAnimation("Idle"));
    }
    _stage = Stage::Offering;
    _tutorialTracker.ProcessDrawnCards(items);
}

void BattleCardsWindowPresenter::OnCardClicked(BattleCardItem& item) {
    if (_stage != Stage::Offering)
        return;
    UpdateRerollButton();
    _flow.Launch(Choose(item));
}

Task<> BattleCardsWindowPresenter::Choose(Ref<BattleCardItem> item) {
    // Closes the stage to further taps on cards and rerolls until `SetupCards` opens it again.
    _stage = Stage::Busy;
    _inputBlocker.AddBlocker(BlockInputKey);
    --_showRequestsCount;

    const BattleCard card = item->Data();
    if (card->IsEvolveCard) {
        // Evolving comes before `GetData`, so that the item shows the new progress while it
        // animates.
        _evolve.TryEvolveChampion(*card);
        item->UpdateEvolve(_evolve.GetData(*card), true);
    }
    services::AudioPlayer::Play("BattleCardSelected");
    co_await AnimateChoice(*item);

    // A card that fails must not leave the battle stopped behind a blocked window.
    Log::Guard([&] { _applier.ApplyCard(*card); });
    _generator.ProcessSelectedCard(card);
    _tutorialTracker.RemoveDynamicTarget();
    const BattleCard epicCard = card->IsEvolveCard ? _evolve.TryAddEpicCard(*card) : nullptr;

    // Closes before the epic card is presented if this was the last choice due. With two requests
    // the count has gone from 2 to 1 by now, and the window stays for the next offer.
    if (_showRequestsCount <= 0)
        HideWindow();
    if (epicCard)
        co_await ShowEpicCard(epicCard);

    const BattleCardList next = _showRequestsCount > 0 && Window().IsShown() ? DrawForNextChoice() : BattleCardList();
    if (next.empty()) {
        HideWindow();
        ResumeBattle();
    } else {
        SetupCards(next);
        _inputBlocker.RemoveBlocker(BlockInputKey);
    }
}

Task<> BattleCardsWindowPresenter::AnimateChoice(BattleCardItem& chosen) {
    std::vector<Task<>> animations;
    for (const Ref<BattleCardItem>& item : Window().Cards)
        animations.push_back(item->PlayAnimation(&*item == &chosen ? "Select" : "Hide"));
    return WhenAll(std::move(animations));
}

Task<> BattleCardsWindowPresenter::ShowEpicCard(BattleCard card) {
    // The blocker would also stop the tap that closes the epic window, and `Choose` is waiting for
    // that tap. It returns afterwards because `Choose` still has work to do.
    _inputBlocker.RemoveBlocker(BlockInputKey);
    co_await _epicCardWindow.Show(std::move(card));
    _inputBlocker.AddBlocker(BlockInputKey);
}

void BattleCardsWindowPresenter::HideWindow() {
    _showRequestsCount = 0;
    if (IsWindowLoaded() && Window().IsShown())
        Launch(Window().Hide());
}

void BattleCardsWindowPresenter::ResumeBattle() {
    _stage = Stage::Closed;
    // `exchange` empties the field, so a second call does not set the time scale again.
    if (const std::optional<float> timeScale = std::exchange(_previousTimeScale, std::nullopt))
        _time.ResumeTime(*timeScale);
    _inputBlocker.RemoveBlocker(BlockInputKey);
}

data::PriceData BattleCardsWindowPresenter::GetAvailablePrice() {
    // A time ahead of now (from an edit, or a time cheat undone) lets the cooldown run from now.
    services::BattlesSaveData& battles = _saves.Progress().Battles;
    const DateTime now = _time.UtcNow();
    if (const DateTime lastAd = NoLaterThanNow(battles.LastBattleAd(), now); lastAd != battles.LastBattleAd())
        battles.SetLastBattleAd(lastAd);
    // The order of preference is the main price, an advert, then the reserve price. If none can be
    // had, the main price comes back and `UpdateRerollButton` shows it locked.
    if (CanPay(_constants.RerollPriceMain()))
        return _constants.RerollPriceMain();

    const TimeSpan sinceLastAd = now - battles.LastBattleAd();
    if (!_constants.RerollAdButtonUnlock()->IsLocked() && sinceLastAd > _constants.RerollAdHoursCooldown())
        return {data::AdsPrice()};

    return CanPay(_constants.RerollPriceReserve()) ? _constants.RerollPriceReserve() : _constants.RerollPriceMain();
}

bool BattleCardsWindowPresenter::CanPay(const data::PriceData& price) const {
    if (price.Type() == data::PriceType::Ads)
        return true;
    const auto [type, amount] = ToResource(price);
    return _resources.CanSpend(type, amount);
}

void BattleCardsWindowPresenter::UpdateRerollButton() {
    const bool isActive = !_constants.RerollButtonUnlock()->IsLocked();
    const data::PriceData price = GetAvailablePrice();
    Window().SetRerollButtonData(isActive, !CanPay(price), price);
    Window().SetResourceBarsActive(isActive);
}

void BattleCardsWindowPresenter::OnRerollClicked() {
    if (_stage != Stage::Offering)
        return;

    const data::PriceData price = GetAvailablePrice();
    if (price.Type() == data::PriceType::Ads) {
        _flow.Launch(RerollForAd());
        return;
    }
    const auto [type, amount] = ToResource(price);
    if (_resources.TrySpend(type, amount, services::SaveReason::Reroll))
        Reroll();
}

Task<> BattleCardsWindowPresenter::RerollForAd() {
    _stage = Stage::Busy;
    bool isGranted = false;
    try {
        isGranted = co_await _ads.CheckBoughtOrShowRewardedAd(services::AdRewardType::BattleReroll);
    } catch (const std::exception& failure) {
        // A failed advert counts as not granted: the offer stays and taps count again.
        Log::Exception(failure);
    }
    _stage = Stage::Offering;
    if (!isGranted)
        co_return;

    services::BattlesSaveData& battles = _saves.Progress().Battles;
    // Set before `Reroll`, whose button update then finds the cooldown just begun.
    battles.SetLastBattleAd(_time.UtcNow());
    battles.Save(services::SaveReason::RerollAdWatched, "");
    Reroll();
}

void BattleCardsWindowPresenter::Reroll() {
    // Draws without `ResetRepeatedDrawCount`, so this is a further draw of the same choice.
    SetupCards(DrawCards());
    UpdateRerollButton();
}

} // namespace battle
