#pragma once

#include "battle/session/cards/BattleCardData.h"

namespace meta {
class ChampionBattleSlotCollectionService;
class IRuneStonesService;
} // namespace meta
namespace services {
class ISaveLoadService;
}

namespace battle {

class BattlefieldService;
class IAbilityFactory;
class IBattleSkillsFactory;
class IBuffsFactory;
class IChampionFactory;

/// Gives a champion who already stands in a battle slot its entity and its attack.
class InitializeChampionInBattleSystem final {
public:
    INJECT(InitializeChampionInBattleSystem(IAbilityFactory& abilities, IChampionFactory& champions,
                                            BattlefieldService& battlefield, meta::IRuneStonesService& runeStones,
                                            services::ISaveLoadService& saves))
        : _abilities(abilities),
          _champions(champions),
          _battlefield(battlefield),
          _runeStones(runeStones),
          _saves(saves) {}

    void InitializeChampionInBattleSlot(int championId);

private:
    IAbilityFactory& _abilities;
    IChampionFactory& _champions;
    BattlefieldService& _battlefield;
    meta::IRuneStonesService& _runeStones;
    services::ISaveLoadService& _saves;
};

/// Carries out a chosen card: hires a champion, strengthens one, or casts a skill.
class BattleCardsApplier final : public Owner {
public:
    /// Seconds of battle time, so that the player sees the cast once the card window has gone.
    static constexpr float AbilityCastDelay = 0.5f;

    INJECT(BattleCardsApplier(meta::ChampionBattleSlotCollectionService& slots,
                              InitializeChampionInBattleSystem& initializer, IBuffsFactory& buffs,
                              IBattleSkillsFactory& skills))
        : _slots(slots), _initializer(initializer), _buffs(buffs), _skills(skills) {}

    void ApplyCard(const BattleCardData& card);
    void CancelDelayedCasts() { _delayedCasts.StopAll(); }

private:
    void Hire(int championId);
    void Buff(const BattleCardData& card);
    Task<> CreateDelayedBattleSkill(int cardId, int skillId, std::vector<std::string> abilityIds);

    meta::ChampionBattleSlotCollectionService& _slots;
    InitializeChampionInBattleSystem& _initializer;
    IBuffsFactory& _buffs;
    IBattleSkillsFactory& _skills;
    TaskScope _delayedCasts;
};

} // namespace battle
