/*
 * Fills one card's widgets from the chosen data and draws its progress towards evolving. Init puts
 * the whole card in its starting state, SetupDamageType and UpdateEvolve then adjust parts of it,
 * and a tap passes the item itself to the caller's action. Evolve data runs down from the item
 * through the evolve view to the single points.
 */
#include "battle/session/cards/BattleCardItem.h"

#include "battle/frame/damagetypes/DamageTypesWidget.h"
#include "data/localization/TextWrapper.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/widgets/ImageWrapper.h"

namespace battle {

REGISTER_COMPONENT(EvolvePointView)
REGISTER_COMPONENT(BattleCardEvolveView)
REGISTER_COMPONENT(BattleCardItem)

void EvolvePointView::SetState(EvolvePointState state) {
    for (const auto& [key, object] : _viewObjects)
        object->SetActive(key == state);
}

void BattleCardEvolveView::SetEvolve(const BattleCardEvolveData& evolve, bool isJustSelected) {
    using enum EvolvePointState;

    for (const Ref<SceneObject>& view : _epicCardViews)
        view->SetActive(evolve.IsEpicCard);
    Object().SetActive(evolve.IsEpicCard || (evolve.IsEvolveCard && !evolve.IsEntityEvolved));

    for (int i = 0; i < std::ssize(_points); ++i) {
        // With CurrentAmount 2, points 0 and 1 are Applied and point 2 is NextToApply; just after
        // a selection point 2 falls back to NonApplied.
        const bool isNext = i == evolve.CurrentAmount && !isJustSelected;
        _points[i]->Object().SetActive(!evolve.IsEvolvedCardPicked);
        _points[i]->SetState(i < evolve.CurrentAmount ? Applied : isNext ? NextToApply : NonApplied);
    }

    // Must follow the loop, which has also set the last point by its index. An empty list makes
    // at() throw.
    EvolvePointView& star = *_points.at(_points.size() - 1);
    star.Object().SetActive(true);
    star.SetState(evolve.IsEvolvedCardPicked ? Applied : evolve.IsEpicCard ? NextToApply : NonApplied);
}

void BattleCardItem::Init(BattleCard card, const BattleCardService& texts, const BattleCardEvolveData& evolve,
                          bool isNew, ClickAction onClick) {
    // From here on the card is read through _data, since the parameter has been moved from.
    _data = std::move(card);

    const BattleCardInfoData info = texts.GetInfoData(*_data);
    _unitName->Localize(info.UnitName);
    _unitIcon->Load(info.UnitIconPath);
    _skillIcon->Load(info.SkillIconPath);
    _skillInfo->Localize(texts.GetSkillInfo(*_data));

    const std::string levelText = texts.GetLevelText(*_data);
    _levelContainer->SetActive(!levelText.empty());
    _levelText->SetText(levelText);

    _newPimp->SetActive(isNew);
    UpdateEvolve(evolve, false);
    // Undoes an earlier SetupDamageType, so that call has to come after Init.
    _skillIcon->SetActive(true);
    _damageTypesWidget->Object().SetActive(false);
    _button->SetClickAction([this, onClick = std::move(onClick)] {
        // Calling an empty std::function would throw.
        if (onClick)
            onClick(*this);
    });
}

void BattleCardItem::SetupDamageType(EffectGroup damageType) {
    _skillIcon->SetActive(false);
    _damageTypesWidget->Object().SetActive(true);
    _damageTypesWidget->SetDamageType(damageType);
}

void BattleCardItem::UpdateEvolve(const BattleCardEvolveData& evolve, bool isJustSelected) {
    _evolveView->SetEvolve(evolve, isJustSelected);
}

Task<> BattleCardItem::PlayAnimation(std::string state) {
    return _animator->PlayAnimationAndWait(std::move(state), true);
}

} // namespace battle
