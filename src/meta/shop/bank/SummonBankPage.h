/*
 * Declares the bank page that sells summons: a banner component, the page object holding the
 * container for banners, and the presenter that connects them to the game's services. A banner
 * keeps the BuyAction it is given and knows no purchase service, while the presenter holds the
 * services for summons, chest window, saves and quests. A content update goes straight to
 * SetupLots, and the presenter keeps its banners in a map by string key.
 */
#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/shop/bank/BankPage.h"

namespace battle {
class IStaticDataService;
}

namespace data {
class IPrefabFactory;
class TextWrapper;
} // namespace data

namespace services {
class ISaveLoadService;
}

namespace ui {
class ButtonDefault;
class ButtonPrice;
class HintWidget;
class IInsufficientResourceService;
class ImageWrapper;
} // namespace ui

namespace meta {

class IChestOpenWindowService;
class QuestTaskTracker;
class SummonsService;

/// The banner of a summon, with its odds and a button for it and for its extra option.
class SummonLot final : public Component {
public:
    using BuyAction = std::function<void(const SummonData&)>;

    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/SummonLot"};

    /// The summons are rows of the table.
    void Init(const SummonData& summon, std::string infoText, bool isPimpActive, BuyAction buyAction);
    // Takes no action of its own. The class holds a single BuyAction, which comes in through Init,
    // so Init has to be called first.
    void AddExtraLot(const SummonData& summon, std::string infoText, bool isPimpActive);

private:
    void SetupButton(ui::ButtonPrice& button, const SummonData& summon, bool isPimpActive);

    Ref<ui::ImageWrapper> _background;
    Ref<data::TextWrapper> _title;
    Ref<data::TextWrapper> _descr;
    Ref<ui::ButtonPrice> _firstButton;
    Ref<ui::ButtonPrice> _extraButton;
    Ref<ui::ButtonDefault> _infoButton;
    Ref<ui::HintWidget> _hint;
    Ref<data::TextWrapper> _infoText;
    Ref<data::TextWrapper> _extraInfoText;
    BuyAction _buyAction;

    // The callback is not in this list, because it is handed over in code by Init.
    FIELDS(_background, _title, _descr, _firstButton, _extraButton, _infoButton, _hint, _infoText, _extraInfoText)
};

class SummonBankPage final : public BankPage {
public:
    Ref<SceneObject> Container;

    FIELDS_WITH_BASE(BankPage, Container)
};

/// Sells summons, and opens their cards in the chest window.
class SummonBankPagePresenter final : public BankPagePresenter {
public:
    INJECT(SummonBankPagePresenter(
        SummonBankPage& page, PurchaseService& purchaseService, data::RewardClaimer& rewardClaimer,
        data::IPrefabFactory& prefabFactory, SummonsService& summons, IChestOpenWindowService& chestWindow,
        services::ISaveLoadService& saves, QuestTaskTracker& questTracker, battle::IStaticDataService& staticData,
        ui::IInsufficientResourceService& insufficientResources));

    bool NeedShowPimp() override;
    Task<> Show(const std::optional<std::string>& groupToFocus) override;
    void UpdateContent() override { SetupLots(); }

private:
    void SetupLots();
    std::string GetBaseInfoText(const SummonData& summon) const;
    // The summon is taken by value because this is a coroutine: a reference could dangle once the
    // task is suspended and the caller has moved on.
    Task<> BuyLot(SummonData summon);
    void GrantSummon(const SummonData& summon);

    Ref<SummonBankPage> _page;
    // The services are held by reference, so they have to outlive the presenter.
    data::IPrefabFactory& _prefabFactory;
    SummonsService& _summons;
    IChestOpenWindowService& _chestWindow;
    services::ISaveLoadService& _saves;
    QuestTaskTracker& _questTracker;
    battle::IStaticDataService& _staticData;
    ui::IInsufficientResourceService& _insufficientResources;
    OrderedMap<std::string, Ref<SummonLot>> _lots;
};

} // namespace meta
