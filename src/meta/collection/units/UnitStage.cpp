/*
 * Show picks the figure or the emblem by whether a figure file exists, hides the other, and Cheer
 * animates the figure alone.
 */
#include "meta/collection/units/UnitStage.h"

#include "engine/assets/Resources.h"

namespace meta {

REGISTER_COMPONENT(UnitStage)

void UnitStage::Show(const UnitInfoData& unit) {
    // A figure goes by the same name as its portrait.
    const bool hasFigure = Resources::Exists(fmt::format("Figures/{0}.json", unit.PortraitPath));
    _figure->Object().SetActive(hasFigure);
    _emblem->SetActive(!hasFigure);
    if (hasFigure)
        _figure->Load(unit.PortraitPath);
    else
        _emblem->Load(unit.SkillIconPath);
}

void UnitStage::Cheer() {
    if (!_figure->IsValid())
        return;
    // Idle is queued behind the single attack, so the figure returns to it afterwards.
    _figure->State().SetAnimation("attack", false);
    _figure->State().AddAnimation("idle", true);
}

} // namespace meta
