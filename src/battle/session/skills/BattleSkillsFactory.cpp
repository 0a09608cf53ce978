/*
 * Casts battle skills by making a producer entity and creating each ability in its name. Both
 * public casts end in Cast: one takes level and rarity from the player's progress, the other uses
 * the lowest. A timed system later looks for anything still tied to the producer's id and marks
 * the producer for removal when it finds nothing. That id is therefore what holds a skill and its
 * effects together.
 */
#include "battle/session/skills/BattleSkillsFactory.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/PhysicObject.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "framework/systems/SystemFactory.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace battle {

namespace {

// Looks at the skill entities at intervals of 0.5 instead of in every step, so a finished skill
// can linger for up to about one interval.
class ProcessBattleSkillOnAbilityDeathSystem final : public TimerExecuteSystem {
public:
    INJECT(ProcessBattleSkillOnAbilityDeathSystem(GameContext& game, ITimeService& time))
        : TimerExecuteSystem(0.5f, time), _game(game), _skills(game.GetGroup(GameMatcher::BattleSkill)) {}

private:
    void ExecuteOnInterval() override {
        for (GameEntity& skill : _skills)
            if (!IsProducing(skill.Id()))
                skill.SetDestructed();
    }

    bool IsProducing(int id) const {
        // One remaining entity under any of the three indexes keeps the skill alive.
        return !_game.GetEntitiesWithProducerId(id).IsEmpty() ||
               !_game.GetEntitiesWithAbilityProducerId(id).IsEmpty() ||
               !_game.GetEntitiesWithZoneProducerId(id).IsEmpty();
    }

    GameContext& _game;
    Group _skills;
};

} // namespace

void BattleSkillsFactory::CastBattleSkill(int skillId) {
    const BattleSkillData& skill = _stats.GetBattleSkillData(skillId);
    const auto& owned = _saves.Progress().BattleSkills.BattleSkills().at(skillId);
    Cast(skill.Name, owned.Level, owned.Rarity, skill.AbilityIds,
         data::NameSource{"BattleSkills", "battle skill", std::to_string(skillId), "AbilityIds"});
}

void BattleSkillsFactory::CastNonConfigBattleSkill(const std::vector<std::string>& abilityIds,
                                                   const data::NameSource& namedBy) {
    // The first ability id doubles as the actor name, so the list must not be empty; at(0) throws
    // if it is.
    Cast(abilityIds.at(0), services::BaseSaveData::InitialLevel, meta::UnitRarity::Common, abilityIds, namedBy);
}

void BattleSkillsFactory::Cast(const std::string& name, int level, meta::UnitRarity rarity,
                               const std::vector<std::string>& abilityIds, const data::NameSource& namedBy) {
    // All abilities of one cast share this producer. Level, rarity and stats type are added before
    // the loop because GetAbilityStats receives the entity. With an empty list of ids nothing is
    // created in its name, and the timed system removes it.
    const GameEntity& producer = CreateGameEntity::Empty()
                                     .SetBattleSkill()
                                     .AddActorName(name)
                                     .AddUnitLevel(level)
                                     .AddUnitRarity(rarity)
                                     .AddUnitStatsType(StatsUnit::BattleSkill)
                                     .AddPhysicObject(VirtualPhysicObject::At(Vector3(0)));
    for (const std::string& abilityId : abilityIds) {
        const AbilityStatsPtr stats = _stats.GetAbilityStats(abilityId, producer);
        // An id without stats is reported with the row that named it, so the faulty config entry
        // can be found.
        if (!stats)
            Fail("{0}", data::MissingNameText(namedBy, "Abilities", abilityId));
        _abilities.CreateAbility(stats, producer.Id(), Vector3(0));
    }
}

BattleSkillsFeature::BattleSkillsFeature(ISystemFactory& systems) {
    AddSystems<ProcessBattleSkillOnAbilityDeathSystem>(systems);
}

} // namespace battle
