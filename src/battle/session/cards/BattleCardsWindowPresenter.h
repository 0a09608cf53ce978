/*
 * Declares the presenter that joins three roles: the service asked for a choice, the receiver of
 * the window's reroll click, and the keeper of the offer's state. The stage decides whether a tap
 * counts, the request counter how many choices are still to come, and the remembered time scale
 * whether time has to be given back. `Open`, `Choose` and `RerollForAd` are coroutines in one task
 * scope, so `ForceHide` can stop whichever is under way.
 */
#pragma once

#include "battle/session/cards/BattleCardData.h"
#include "battle/session/cards/BattleCardsWindow.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "framework/time/ITimeService.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
} // namespace data
namespace meta {
class CharacteristicsService;
}
namespace services {
class IAdsService;
class ISaveLoadService;
} // namespace services
namespace ui {
class InputBlocker;
}

namespace battle {

class BattleCardService;
class BattleCardsApplier;
class BattleCardsTutorialTracker;
class ElementService;
class IBattleCardEvolveService;
class IBattleCardsGenerator;
class IUnlockEpicCardWindowService;

/// Stops the battle, offers cards for each choice that is due, applies the chosen ones and sells rerolls.
class BattleCardsWindowPresenter final : public ui::BasePresenter<BattleCardsWindow>,
                                         public IBattleCardsWindowService,
                                         public IBattleCardsWindowEventReceiver {
public:
    /// In real seconds.
    static constexpr float WindowOpenDelay = 0.3f;

    INJECT(BattleCardsWindowPresenter(
        ITimeService& time, IBattleCardsGenerator& generator, BattleCardsApplier& applier,
        ui::InputBlocker& inputBlocker, data::ResourceService& resources, data::CommonConstantsConfig& constants,
        services::ISaveLoadService& saves, services::IAdsService& ads, IUnlockEpicCardWindowService& epicCardWindow,
        IBattleCardEvolveService& evolve, BattleCardService& texts, BattleCardsTutorialTracker& tutorialTracker,
        ElementService& elements, meta::CharacteristicsService& characteristics))
        : _time(time),
          _generator(generator),
          _applier(applier),
          _inputBlocker(inputBlocker),
          _resources(resources),
          _constants(constants),
          _saves(saves),
          _ads(ads),
          _epicCardWindow(epicCardWindow),
          _evolve(evolve),
          _texts(texts),
          _tutorialTracker(tutorialTracker),
          _elements(elements),
          _characteristics(characteristics) {}

    // Does nothing with an empty pool, and starts `Open` just from `Closed`; otherwise the request
    // waits in the counter.
    void Show() override;
    void ForceHide() override;
    void OnRerollClicked() override;

private:
    /// Taps on cards and on the reroll button count only while `Offering`.
    enum class Stage { Closed, Opening, Offering, Busy };

    // Here a loaded window learns its receiver; without it a reroll click would reach nobody.
    void OnWindowLoaded(BattleCardsWindow& window) override { window.Init(*this); }

    Task<> Open();
    BattleCardList DrawCards();
    // Resets the draw count first, so this is the first draw of a choice; a reroll goes straight
    // to `DrawCards`.
    BattleCardList DrawForNextChoice();
    void SetupCards(const BattleCardList& cards);
    void OnCardClicked(BattleCardItem& item);
    // Takes the item as a `Ref` by value, so that the coroutine holds its own handle while it is
    // suspended.
    Task<> Choose(Ref<BattleCardItem> item);
    Task<> AnimateChoice(BattleCardItem& chosen);
    Task<> ShowEpicCard(BattleCard card);
    void HideWindow();
    void ResumeBattle();

    // Not const: it may pull a last-advert time that lies in the future back to now.
    data::PriceData GetAvailablePrice();
    bool CanPay(const data::PriceData& price) const;
    void UpdateRerollButton();
    Task<> RerollForAd();
    void Reroll();

    ITimeService& _time;
    IBattleCardsGenerator& _generator;
    BattleCardsApplier& _applier;
    ui::InputBlocker& _inputBlocker;
    data::ResourceService& _resources;
    data::CommonConstantsConfig& _constants;
    services::ISaveLoadService& _saves;
    services::IAdsService& _ads;
    IUnlockEpicCardWindowService& _epicCardWindow;
    IBattleCardEvolveService& _evolve;
    BattleCardService& _texts;
    BattleCardsTutorialTracker& _tutorialTracker;
    ElementService& _elements;
    meta::CharacteristicsService& _characteristics;

    Stage _stage = Stage::Closed;
    // Choices due, including the one on offer: raised by `Show`, lowered when a card is taken,
    // zeroed by `HideWindow`.
    int _showRequestsCount = 0;
    /// Set while the window holds time still.
    std::optional<float> _previousTimeScale;
    /// The opening, the choice or the advert that is under way.
    TaskScope _flow;
};

} // namespace battle
