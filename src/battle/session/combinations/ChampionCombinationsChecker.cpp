/*
 * Keeps the entity ids of hired champions by damage type and reacts to the size of a group after a
 * hire. `NewChampionHired` first refreshes the element entity, then adds the champion, and at set
 * sizes creates buffs or casts abilities through the factories. The groups last until `Reset`, so
 * a new battle needs that call first.
 */
#include "battle/session/combinations/ChampionCombinationsChecker.h"

#include "battle/effects/EffectGroupExtensions.h"
#include "battle/effects/NamedAbilities.h"
#include "battle/effects/buffs/BuffsFactory.h"
#include "battle/model/GameContext.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/units/elements/ElementView.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/units/CharacteristicsService.h"

namespace battle {

void ChampionCombinationsChecker::Reset() {
    _hiredChampions.clear();
    if (_elementView)
        _elementView->SetupSynergyData({});
}

void ChampionCombinationsChecker::SetView(ElementView& view) {
    _elementView = view;
}

float ChampionCombinationsChecker::ElementVulnerabilityModifier() const {
    return _constants.ElementDamageIncreaseValue();
}

void ChampionCombinationsChecker::NewChampionHired(GameEntity& element, int championId, const GameEntity& champion) {
    if (_elementView && !element.HasElementView())
        element.AddElementView(_elementView);
    element.SetNeedUpdateView();

    const EffectGroup group =
        _characteristics.GetDamageTypesOfUnitAbilities(meta::UnitType::Champion, championId).at(0);
    std::vector<int>& members = _hiredChampions[group];
    members.push_back(champion.Id());
    if (members.size() < HiredCountToBuff)
        return;

    // The second hire marks both champions as improved and creates a buff for each; with a
    // modifier of 0.25 its value is 1.25. A third is marked too but brings no further buff, and a
    // fourth changes just the marks.
    for (const int id : members) {
        if (GameEntity* member = Contexts::SharedInstance().Game.GetEntityWithId(id))
            member->SetImproved();
        if (members.size() == HiredCountToBuff)
            _buffs.CreateBuff(ToBuffType(group), 1 + ElementVulnerabilityModifier(), "", element.Id(), id);
    }
    // Equality, not `>=`, so the abilities are cast once per group and not again on a fourth hire.
    if (members.size() == HiredCountToCombination)
        CastCombination(element, group);
}

void ChampionCombinationsChecker::CastCombination(const GameEntity& element, EffectGroup group) {
    const NamedAbilities abilities(_stats, _abilities);
    for (const std::string& name : _combinations[group].AbilityIds) {
        if (name.empty())
            continue;
        const data::NameSource namedBy{"Combinations", "combination", fmt::format("{0}", group), "AbilityIds"};
        if (GameEntity* ability = abilities.Create(name, element, element.Position(), std::nullopt, namedBy))
            ability->AddEffectGroup(group);
    }
}

} // namespace battle
