/*
 * Tells the player which resource or cards are lacking and leads to the bank. Each ShowLackOf
 * method stores the request, fills the window and shows it; the stored values are read later, when
 * the main button is clicked. The state of the shop's lock is asked for twice: in Describe, to
 * choose the text and the button, and again on the click.
 */
#include "ui/dialogs/InsufficientResourceWindow.h"

#include "data/localization/LocalizationService.h"
#include "data/presets/SpritePreset.h"
#include "data/resources/ResourceUtils.h"
#include "data/text/StringExtensions.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "meta/shop/lots/BankLotsService.h"

namespace ui {

using data::LocalizationService;

REGISTER_COMPONENT(InsufficientResourceWindow)

void InsufficientResourceWindow::Init(IInsufficientResourceWindowEventReceiver& receiver) {
    // The handlers keep a reference to the receiver, so it must outlive the clicks of this window.
    _goToButton->SetClickAction([&receiver] { receiver.OnMainButtonClicked(); });
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void InsufficientResourceWindow::UpdateText(std::string header, std::string descr, std::string button) {
    // Header and button come in as keys, while the description has already been localized and
    // filled in by Describe.
    _headerText->Localize(std::move(header));
    _descrText->Localize(std::move(descr));
    _goToButton->Localize(std::move(button));
}

InsufficientResourceWindowPresenter::InsufficientResourceWindowPresenter(meta::IBankWindowService& bankWindowService,
                                                                         meta::BankGroupsService& bankGroups)
    : _bankWindowService(bankWindowService), _bankGroups(bankGroups) {}

void InsufficientResourceWindowPresenter::ShowLackOfResources(data::ResourceType resource, int lackAmount) {
    _isCards = false;
    _resource = resource;
    _lackAmount = lackAmount;
    const std::string lack = data::ResourceUtils::ToPriceString(resource, lackAmount, false);
    Window().UpdateText("#insufficient_resource_header", Describe("#insufficient_resource_descr", {{"%val%", lack}}),
                        "#insufficient_resource_button");
    Window().SetPicture(data::SpritePreset::Instance().GetSprite(resource, 1));
    Window().SetResourceBarActive(true);
    Window().SetupBar(resource);
    Launch(Window().Show());
}

void InsufficientResourceWindowPresenter::ShowLackOfCards(meta::UnitType unitType, int lackAmount) {
    // _resource keeps its earlier value here, which does no harm because the click handler leaves
    // before reading it when _isCards is set.
    _isCards = true;
    _lackAmount = lackAmount;
    const data::Replacers values{{"%val%", data::ResourceUtils::ToPriceSoulString(lackAmount, false)},
                                 {"%unit_type%", LocalizationService::Localize(data::ToUnitTypeName(unitType))}};
    Window().UpdateText("#insufficient_resource_cards_header", Describe("#insufficient_resource_cards_descr", values),
                        "#insufficient_resource_button");
    Window().SetPicture(data::SpritePreset::Instance().TryGetCommonSprite("soul_icon", 1));
    Window().SetResourceBarActive(false);
    Launch(Window().Show());
}

// A shop that has not opened yet is not offered: the window says instead when it opens.
std::string InsufficientResourceWindowPresenter::Describe(const std::string& key, data::Replacers values) {
    const data::UnlockPtr shop = _bankWindowService.Unlock();
    const bool isShopOpen = !shop->IsLocked();
    // Besides building the text, this sets the main button on every call, so a button hidden for a
    // locked shop comes back once the shop is open.
    Window().SetButtonActive(isShopOpen);
    if (isShopOpen)
        return LocalizationService::Localize(key, values);
    values.emplace_back("%unlock%", shop->GetShortDescription());
    // The locked text has a key of its own: "#insufficient_resource_descr" becomes
    // "#insufficient_resource_descr_shop_locked". It can use the caller's values as well as
    // %unlock%; the list was passed by value, so the caller's copy stays as it was.
    return LocalizationService::Localize(key + "_shop_locked", values);
}

void InsufficientResourceWindowPresenter::OnMainButtonClicked() {
    // The window closes even if the check below then finds the shop locked.
    Launch(Window().Hide());
    if (_bankWindowService.Unlock()->IsLocked())
        return;
    if (_isCards) {
        _bankWindowService.Show(meta::BankPageType::Summon);
        return;
    }
    // The lookup takes the lacking amount as well as the resource. A lack of 50 asks for a group
    // by a reward of 50 of _resource; if one is found, the Primary page opens at it, otherwise the
    // Offers page opens with no group.
    std::optional<std::string> group = _bankGroups.TryGetGroupByReward({_lackAmount, data::ResourceReward{_resource}});
    // A lot that belongs to no group cannot be scrolled to.
    if (group && group->empty())
        group.reset();
    _bankWindowService.Show(group ? meta::BankPageType::Primary : meta::BankPageType::Offers, group);
}

} // namespace ui
