#pragma once

#include "ui/buttons/ButtonDefault.h"

namespace data {
class CommonConstantsConfig;
class IPrefabFactory;
} // namespace data
namespace meta {
class IOfferWindowService;
class OfferGroupsService;
class OfferPushService;
class RechargeService;
struct OfferLotData;
} // namespace meta

namespace app {

/// Keeps a button in the container while a recharge bonus is on offer and the bank is open.
class RechargeButtonPresenter final {
public:
    INJECT(RechargeButtonPresenter(SceneObject& container, data::IPrefabFactory& prefabs,
                                   meta::RechargeService& recharge, data::CommonConstantsConfig& constants))
        : _container(container), _prefabs(prefabs), _recharge(recharge), _constants(constants) {}

    bool IsShown() const { return static_cast<bool>(_button); }
    void UpdateButton();

private:
    Ref<SceneObject> _container;
    data::IPrefabFactory& _prefabs;
    meta::RechargeService& _recharge;
    data::CommonConstantsConfig& _constants;
    Ref<ui::ButtonDefault> _button;
};

/// Keeps a button for each of the best offers, as many as the limit leaves room for beside the recharge button.
class OfferButtonsCollectionPresenter final {
public:
    INJECT(OfferButtonsCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabs,
                                           meta::OfferPushService& offerPush, meta::OfferGroupsService& offerGroups,
                                           data::CommonConstantsConfig& constants,
                                           meta::IOfferWindowService& offerWindow));

    void UpdateButtons();

private:
    struct ShownButton {
        const meta::OfferLotData* Offer = nullptr;
        Ref<ui::ButtonDefault> Button;
    };

    void InitButtonAtIndex(size_t index, const meta::OfferLotData& offer);
    void DestroyButton(const ShownButton& shown);
    void TryShowOfferWindow(const meta::OfferLotData& offer);

    Ref<SceneObject> _container;
    data::IPrefabFactory& _prefabs;
    meta::OfferPushService& _offerPush;
    meta::OfferGroupsService& _offerGroups;
    data::CommonConstantsConfig& _constants;
    meta::IOfferWindowService& _offerWindow;
    std::shared_ptr<RechargeButtonPresenter> _rechargeButton;
    /// In screen order.
    std::vector<ShownButton> _shownButtons;
};

} // namespace app
