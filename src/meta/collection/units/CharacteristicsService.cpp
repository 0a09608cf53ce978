#include "meta/collection/units/CharacteristicsService.h"

#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"

namespace meta {

std::vector<std::string> CharacteristicsService::GetUnitAbilityIds(UnitType unitType, int id) const {
    switch (unitType) {
    case UnitType::Champion:
        return {_stats.GetChampionData(id).Attack};
    case UnitType::Turret:
        return {_stats.GetTurretData(id).Attack};
    case UnitType::BattleSkill:
        return _stats.GetBattleSkillData(id).AbilityIds;
    }
    Fail("not implemented ability ids for type: {0}", unitType);
}

std::vector<battle::EffectGroup> CharacteristicsService::GetDamageTypesOfUnitAbilities(UnitType unitType,
                                                                                       int id) const {
    return _extractor.GetUniqueDamageTypes(GetUnitAbilityIds(unitType, id));
}

} // namespace meta
