#pragma once

#include "battle/model/Feature.h"
#include "data/config/MissingNames.h"

namespace services {
class ISaveLoadService;
}

namespace battle {

class IAbilityFactory;
class IStatsFactory;

/// Casts abilities in the name of a short-lived entity that stands for the skill.
class IBattleSkillsFactory {
public:
    virtual ~IBattleSkillsFactory() = default;

    /// At the level and rarity of the player's skill, which must be owned.
    virtual void CastBattleSkill(int skillId) = 0;
    /// At the lowest level and rarity. `namedBy` is the row that gives the abilities, such as a card's.
    virtual void CastNonConfigBattleSkill(const std::vector<std::string>& abilityIds,
                                          const data::NameSource& namedBy) = 0;
};

class BattleSkillsFactory final : public IBattleSkillsFactory {
public:
    INJECT(BattleSkillsFactory(IStatsFactory& stats, IAbilityFactory& abilities, services::ISaveLoadService& saves))
        : _stats(stats), _abilities(abilities), _saves(saves) {}

    void CastBattleSkill(int skillId) override;
    void CastNonConfigBattleSkill(const std::vector<std::string>& abilityIds, const data::NameSource& namedBy) override;

private:
    void Cast(const std::string& name, int level, meta::UnitRarity rarity, const std::vector<std::string>& abilityIds,
              const data::NameSource& namedBy);

    IStatsFactory& _stats;
    IAbilityFactory& _abilities;
    services::ISaveLoadService& _saves;
};

/// Removes the entity of a skill once nothing that it made is left.
class BattleSkillsFeature final : public Feature {
public:
    INJECT(BattleSkillsFeature(ISystemFactory& systems));
};

} // namespace battle
