#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {
class BattleSkillsConfig;
}

namespace data {
class CommonConstantsConfig;
}

namespace services {
class BattleSkillsSaveData;
class ISaveLoadService;
} // namespace services

namespace meta {

class ChampionService;
class SlotsConfig;

/// The player's battle skills: which are owned, and their souls and rarities. Callers save their own changes.
class BattleSkillService {
public:
    INJECT(BattleSkillService(battle::BattleSkillsConfig& skills, data::CommonConstantsConfig& constants,
                              services::ISaveLoadService& saves, SlotsConfig& slots))
        : _skills(skills), _constants(constants), _saves(saves), _slots(slots) {}

    bool HasSkill(int id) const;
    std::vector<int> GetOwnedIds() const;
    UnitRarity GetBaseRarity(int id) const;
    /// The base rarity for a skill that is not owned.
    UnitRarity GetRarity(int id) const;

    /// A skill that is not owned yet joins the collection, and the squad if it has room.
    void AddSouls(int id, int count);
    void UpgradeRarity(int id, int soulsToNextRarity);
    /// If no slot holds a skill, grants and saves the default ones, as strong as the player's median champion.
    void TryInitDefaultSkills(const ChampionService& championService);

private:
    services::BattleSkillsSaveData& Section() const;

    battle::BattleSkillsConfig& _skills;
    data::CommonConstantsConfig& _constants;
    services::ISaveLoadService& _saves;
    SlotsConfig& _slots;
};

} // namespace meta
