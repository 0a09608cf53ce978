/*
 * Reads and changes the battle skill part of the player's progress, which Section() fetches again
 * at each call, so no copy is kept here. Base rarities come from the skills config and stand in
 * for skills without a saved entry. TryInitDefaultSkills is the one method here that saves what it
 * changed.
 */
#include "meta/collection/skills/BattleSkillService.h"

#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

bool BattleSkillService::HasSkill(int id) const {
    return Section().Has(id);
}

std::vector<int> BattleSkillService::GetOwnedIds() const {
    return Section().BattleSkills().Keys();
}

UnitRarity BattleSkillService::GetBaseRarity(int id) const {
    return _skills[id].BaseRarity;
}

UnitRarity BattleSkillService::GetRarity(int id) const {
    return HasSkill(id) ? Section().BattleSkills().at(id).Rarity : GetBaseRarity(id);
}

void BattleSkillService::AddSouls(int id, int count) {
    if (!HasSkill(id)) {
        // The entry must exist before AddCards below, which runs for old and new skills alike, so
        // the first souls count too. With no free open slot, the skill is owned but stays out of
        // the squad.
        Section().AddNew(id, GetBaseRarity(id));
        if (const auto slot = SlotUtils::GetFreeSquadSlotId(Section().Slots(), _slots.Data().at(SlotType::BattleSkill)))
            Section().PlaceUnitInSlot(*slot, id);
    }
    Section().AddCards(id, count);
}

void BattleSkillService::UpgradeRarity(int id, int soulsToNextRarity) {
    Section().UpgradeRarity(id, soulsToNextRarity);
}

void BattleSkillService::TryInitDefaultSkills(const ChampionService& championService) {
    if (Section().GetOccupiedSlotsCount() > 0)
        return;
    const int level = math::TruncateToInt(championService.GetMedianChampionsLevel());
    const auto rarity = static_cast<UnitRarity>(math::TruncateToInt(championService.GetMedianChampionsRarity()));
    const std::vector<int>& ids = _constants.DefaultBattleSkills();
    int slot = 0;
    for (const int id : ids) {
        // A skill that was only taken out of its slot must not gain these levels again at every start.
        if (!HasSkill(id)) {
            Section().AddNew(id, rarity);
            // The median level is truncated, so 7.8 becomes 7 and 6 levels are added. A median
            // below 1 adds 0 levels instead of a negative number.
            Section().UpgradeLevel(id, std::max(level, 1) - 1);
        }
        Section().PlaceUnitInSlot(slot++, id);
    }
    _saves.SaveProgress(services::SaveReason::InitDefaultBattleSkills,
                        fmt::format("Skills: {0}", fmt::join(ids, ", ")));
}

services::BattleSkillsSaveData& BattleSkillService::Section() const {
    return _saves.Progress().BattleSkills;
}

} // namespace meta
