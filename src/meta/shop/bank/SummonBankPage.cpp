/*
 * Shows the summons on sale, each with its draw chances, and carries out a purchase from the tap
 * to the opened chest. A summon with a parent has no lot of its own and becomes a second button on
 * the parent's lot. Both buttons lead to one buy action, which pays, draws and claims the rewards,
 * then reports to quests and statistics. The lots are built anew each time the page is shown.
 */
#include "meta/shop/bank/SummonBankPage.h"

#include "battle/frame/presets/StaticDataService.h"
#include "data/localization/LocalizationService.h"
#include "data/localization/TextWrapper.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/resources/ResourceService.h"
#include "data/rewards/RewardClaimer.h"
#include "data/text/StringExtensions.h"
#include "engine/core/NumberFormat.h"
#include "meta/collection/summons/SummonsService.h"
#include "meta/progression/chests/IChestOpenWindowService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/HintWidget.h"
#include "ui/widgets/ImageWrapper.h"

#include <fmt/ranges.h>

namespace meta {

using data::LocalizationService;

REGISTER_COMPONENT(SummonLot)
REGISTER_COMPONENT(SummonBankPage)

void SummonLot::Init(const SummonData& summon, std::string infoText, bool isPimpActive, BuyAction buyAction) {
    _buyAction = std::move(buyAction);
    // The second button and its text start hidden, and appear only if AddExtraLot follows.
    _extraButton->SetActive(false);
    _infoButton->SetClickAction([this] { _hint->Show(); });
    SetupButton(*_firstButton, summon, isPimpActive);

    _background->Load("Summons/" + summon.Bg);
    _title->Localize("#summon_title_" + summon.Uid);
    _descr->SetParameter(summon.BaseCount).Localize("#summon_minimum_count_descr");
    _infoText->SetText(std::move(infoText));
    _extraInfoText->SetActive(false);
}

// Needs Init to have run, since its button uses the buy action stored there. A lot has room for
// one extra, so another call would overwrite the first.
void SummonLot::AddExtraLot(const SummonData& summon, std::string infoText, bool isPimpActive) {
    _extraButton->SetActive(true);
    SetupButton(*_extraButton, summon, isPimpActive);
    _extraInfoText->SetActive(true);
    _extraInfoText->SetText(std::move(infoText));
}

void SummonLot::SetupButton(ui::ButtonPrice& button, const SummonData& summon, bool isPimpActive) {
    button.SetPrice(summon.Price);
    button.Text().SetParameter("%count%", std::to_string(summon.SummonCount)).Localize("#summon_button_count");
    // The click keeps a reference to the summon, so that data has to outlive the button's use of
    // it. The action is looked up at the tap, which lets both buttons share it.
    button.SetPimpActive(isPimpActive).SetClickAction([this, &summon] { _buyAction(summon); });
}

SummonBankPagePresenter::SummonBankPagePresenter(SummonBankPage& page, PurchaseService& purchaseService,
                                                 data::RewardClaimer& rewardClaimer,
                                                 data::IPrefabFactory& prefabFactory, SummonsService& summons,
                                                 IChestOpenWindowService& chestWindow,
                                                 services::ISaveLoadService& saves, QuestTaskTracker& questTracker,
                                                 battle::IStaticDataService& staticData,
                                                 ui::IInsufficientResourceService& insufficientResources)
    : BankPagePresenter(page, purchaseService, rewardClaimer),
      _page(page),
      _prefabFactory(prefabFactory),
      _summons(summons),
      _chestWindow(chestWindow),
      _saves(saves),
      _questTracker(questTracker),
      _staticData(staticData),
      _insufficientResources(insufficientResources) {}

bool SummonBankPagePresenter::NeedShowPimp() {
    return _summons.HasSummonToBuy();
}

Task<> SummonBankPagePresenter::Show(const std::optional<std::string>& groupToFocus) {
    SetupLots();
    return BankPagePresenter::Show(groupToFocus);
}

void SummonBankPagePresenter::SetupLots() {
    // Lots from the previous show go back to the factory before new ones are taken, so showing the
    // page twice does not double them.
    for (const auto& [uid, lot] : std::exchange(_lots, {}))
        _prefabFactory.Release<SummonLot>(*lot);

    for (const SummonData* summon : _summons.GetSummonsToShow()) {
        const bool canBuy = _summons.CanBuySummon(*summon);
        // A parent has to come before its extras in the list. An extra whose parent has no lot yet
        // is left out.
        if (summon->ParentUid.empty()) {
            SummonLot& lot = _prefabFactory.Get<SummonLot>(&*_page->Container);
            _lots.Add(summon->Uid, lot);
            lot.Object().SetName("Summon_" + summon->Uid);
            lot.Init(*summon, GetBaseInfoText(*summon), canBuy,
                     [this](const SummonData& clicked) { Launch(BuyLot(clicked)); });
        } else if (const Ref<SummonLot> parent = _lots.GetOr(summon->ParentUid)) {
            // With a multiplier of 5 and a base count of 10, the text promises 50.
            const int guaranteed = summon->GuaranteedMultiplier * summon->BaseCount;
            parent->AddExtraLot(*summon, LocalizationService::Localize("#summon_info_guaranteed", guaranteed), canBuy);
        }
    }
}

std::string SummonBankPagePresenter::GetBaseInfoText(const SummonData& summon) const {
    // Weights need not add up to 100, so their sum is found first and each chance is taken as a
    // share of it.
    float total = 0;
    for (const auto& [multiplier, weight] : summon.MultiplierWeights)
        total += static_cast<float>(weight);

    const auto& colors = _staticData.SummonInfoColorPreset().InfoData;
    std::vector<std::string> lines;
    for (const auto& [multiplier, weight] : summon.MultiplierWeights) {
        std::string count = std::to_string(multiplier * summon.BaseCount);
        // Weights of 1 and 2 give a total of 3, and so chances of 33.3% and 66.7%, with at most
        // one decimal. A multiplier of 2 on a base count of 10 is listed as 20.
        std::string chance = " " + FormatNumber(static_cast<float>(weight) / total * 100, "0.#") + "%";
        // Colours are optional: a multiplier without a preset keeps its plain text.
        if (const auto found = colors.find(multiplier); found != colors.end()) {
            count = data::WithColorTag(count, found->second.MultiplierColor);
            chance = data::WithColorTag(chance, found->second.ChanceColor);
        }
        lines.push_back(LocalizationService::Localize("#summon_info_chance",
                                                      data::Replacers{{"%chance%", chance}, {"%count%", count}}));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

// Takes a copy of the summon, because the payment may finish long after the tap that started it.
Task<> SummonBankPagePresenter::BuyLot(SummonData summon) {
    // A lack of resources is handled before paying and opens its own dialog. A refusal by the
    // purchase itself is therefore unexpected, and is logged as an error.
    if (const std::optional<data::ResourceAmount> lack = _purchaseService.FindLack(summon.Price))
        _insufficientResources.ShowLackOfResources(lack->Type, lack->Amount);
    else if (co_await _purchaseService.Purchase(summon.Uid, summon.Price))
        GrantSummon(summon);
    else
        Log::Error("Failed when try to buy summon: {0}", summon.Uid);
}

void SummonBankPagePresenter::GrantSummon(const SummonData& summon) {
    const data::RewardList drawn = _summons.GenerateRewards(summon);
    // The draw comes before the purchase is recorded, so it works from the state the player bought
    // in. Summons without a purchase limit are not recorded.
    if (summon.BuyTimes > 0)
        _summons.SetSummonBought(summon);
    // From here on the list returned by the claim is used, not the drawn one, so the card count
    // and the chest window agree with what was claimed.
    const data::RewardList rewards = _rewardClaimer.ClaimOnly(drawn, services::SaveReason::Summon);

    // Adds up quantities, not entries: two champion rewards of 3 and 2 cards count as 5. The task
    // is sent even when the sum is 0.
    int championCards = 0;
    for (const data::RewardData& reward : rewards) {
        if (reward.Type() == data::RewardType::Champion)
            championCards += reward.Quantity;
    }
    _questTracker.SendSummonChampionCardsTask(championCards);

    // The chest window is given the base count, while statistics and the summon task use the
    // summon count shown on the button.
    _chestWindow.Show(ChestTypes::Summon, rewards, summon.BaseCount);
    services::StatisticsService::SendEvent(
        "summon", services::EventParams{{"uid", summon.Uid},
                                        {"count", std::to_string(summon.SummonCount)},
                                        {"battle_level", std::to_string(_saves.Progress().Battles.BattleLevel)}});
    _questTracker.SendSummonTask(summon.SummonCount);
}

} // namespace meta
