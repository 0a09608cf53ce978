/*
 * Fills the widgets of a card from a unit's record and answers its tap. `Init` keeps the record
 * and options and then calls the smaller setters, which a caller can use afterwards to change one
 * part until the next `Init`. `Construct` is static and stores the window service for all cards,
 * so it has to run before a tap can open the window.
 */
#include "meta/collection/units/UnitInfoCard.h"

#include "battle/frame/damagetypes/DamageTypesWidget.h"
#include "data/rewards/RewardUtils.h"
#include "meta/collection/info/IUnitInfoWindowService.h"

namespace meta {

REGISTER_COMPONENT(UnitInfoCard)

void UnitInfoCard::Construct(IUnitInfoWindowService& unitInfoWindowService) {
    Hooks::Set(unitInfoWindowService);
}

void UnitInfoCard::Init(const UnitInfoData& data, UnitInfoOptions options) {
    // The tap comes long after this call, so the card works from its own copy of the record.
    _data = data;
    _options = options;
    _portrait->Load(data.PortraitPath);
    _frame->Load(data.FrameCardPath());
    _rewardQuantityText->SetActive(false);
    _damageTypes->SetDamageTypes(data.DamageTypes);
    SetupSoulsProgress(data, data.IsOwned() && data.SoulsProgressData.CanShow());
    SetupLevelTextContainer(data);
    SetUpgradeArrow(data.CanBuyOrUpgradeLevel);
    _backgroundButton->SetClickAction([this] { OnClicked(); });
}

void UnitInfoCard::SetupLevelTextContainer(const UnitInfoData& data) {
    // The level and the bottom text exclude each other, so exactly one of them is active after
    // this call.
    _levelContainer->SetActive(data.IsOwned());
    _bottomText->SetActive(!data.IsOwned());
    if (data.IsOwned())
        SetLevel(data.Level);
    else
        _bottomText->Localize("#card_not_obtained");
}

void UnitInfoCard::SetNote(std::string text) {
    _bottomText->Localize(std::move(text));
}

void UnitInfoCard::SetLevel(int level) {
    _levelText->SetKey("#card_level").SetParameter(level).Localize();
}

void UnitInfoCard::SetupSoulsProgress(const UnitInfoData& data, bool canShow) {
    // Progress is set only when the bar is visible; a hidden bar keeps its old value.
    _soulsBar->Object().SetActive(canShow);
    if (canShow)
        _soulsBar->SetProgress(data.SoulsProgressData);
}

void UnitInfoCard::SetUpgradeArrow(bool isOn) {
    _upgradeArrow->SetActive(isOn);
}

void UnitInfoCard::SetRewardQuantity(int count) {
    _rewardQuantityText->SetActive(true);
    _rewardQuantityText->SetText(std::to_string(count) + data::RewardUtils::GetSoulIconTmpText());
}

// A custom action comes first and runs even under `BlockInfoWindow`, which only stops the window
// from opening.
void UnitInfoCard::OnClicked() {
    // A copy, since the action may give this card another.
    if (const Action action = _customClickAction)
        action();
    else if (_options != UnitInfoOptions::BlockInfoWindow)
        Hooks::Get<IUnitInfoWindowService>().Show(_data);
}

} // namespace meta
