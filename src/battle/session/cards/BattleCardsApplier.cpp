/*
 * Puts a chosen card into effect by its type. Hiring fills a free slot, builds the champion's
 * entity with its attack, and counts the card; a buff card applies its buffs to a champion already
 * in a slot and counts too. A skill card starts a delayed task that the owner can cancel until it
 * casts. The counts kept on the champion are what the card generator later weighs.
 */
#include "battle/session/cards/BattleCardsApplier.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/buffs/BuffsFactory.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameEntity.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/cards/EvolveData.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "battle/units/champions/ChampionFactory.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace battle {

namespace {

constexpr int NoProducer = -1;

void LogNotInSlots(int championId) {
    Log::Error("Has no champion with id '{0}' in battle slots", championId);
}

void ImproveCardsAppliedAmount(GameEntity& champion) {
    champion.ReplaceCardsAppliedAmount(champion.CardsAppliedAmount() + 1).SetImproved();
}

} // namespace

void InitializeChampionInBattleSystem::InitializeChampionInBattleSlot(int championId) {
    const services::ChampionsSaveData& owned = _saves.Progress().Champions;
    // A champion missing from the save is logged but still created, with the initial level and
    // Common rarity as fallbacks.
    if (!owned.Has(championId))
        Log::Error("Has no champion with id '{0}' in ChampionsSaveData", championId);

    const auto& slots = _battlefield.Current().ChampionSlots;
    const auto slot = std::ranges::find(slots, championId, &BaseSlot::EntityId);
    // The slot must already hold an entity, because the champion is built on that entity's
    // EntityBehaviour.
    if (slot == slots.end() || !(*slot)->HasEntity()) {
        LogNotInSlots(championId);
        return;
    }

    GameEntity& champion = _champions.CreateChampion(
        (*slot)->Entity()->RequireComponent<EntityBehaviour>(), championId,
        owned.Levels().GetOr(championId, services::BaseSaveData::InitialLevel),
        owned.Rarities().GetOr(championId, meta::UnitRarity::Common), _runeStones.GetBattleBuffs());
    // The attack takes its stats, owner and position from the champion just created, so the order
    // of these two calls is fixed.
    _abilities.CreateAbility(champion.ChampionStats().Attack, champion.Id(), champion.Position())
        .SetChampionAttackAbility()
        .SetAttackAbility()
        .SetCooldownUp();
}

void BattleCardsApplier::ApplyCard(const BattleCardData& card) {
    Log::Info("Applying battle card: {0}", card.ToString());
    switch (card.CardType) {
    case BattleCardType::HireChampion: Hire(card.IntValue); break;
    case BattleCardType::ChampionBuff: Buff(card); break;
    case BattleCardType::AbilityCast:
        // Launch lets ApplyCard return without waiting for the delay, and keeping the task in the
        // scope lets CancelDelayedCasts stop it.
        _delayedCasts.Launch(CreateDelayedBattleSkill(card.Id, card.IntValue, card.AbilityIds));
        break;
    }
}

void BattleCardsApplier::Hire(int championId) {
    // The slot has to be filled first, since the initializer searches the slots for this id and
    // gives up if it finds none.
    _slots.SetupEntityInFreeSlot(championId);
    _initializer.InitializeChampionInBattleSlot(championId);
    // Null when no entity came into being, in which case nothing is counted.
    if (GameEntity* champion = _slots.GetEntityOfUnit(championId))
        ImproveCardsAppliedAmount(*champion);
}

void BattleCardsApplier::Buff(const BattleCardData& card) {
    GameEntity* champion = _slots.GetEntityOfUnit(card.IntValue);
    if (!champion) {
        LogNotInSlots(card.IntValue);
        return;
    }

    if (card.IsEpicCard && champion->HasEvolveValue())
        champion->EvolveValue().IsEvolvedCardPicked = true;
    for (const std::string& buffId : card.AbilityIds)
        _buffs.CreateBuff(buffId, {"BattleCards", "card", std::to_string(card.Id), "AbilityIds"}, NoProducer,
                          champion->Id());
    ImproveCardsAppliedAmount(*champion);
}

// The ids are taken by value because the coroutine outlives ApplyCard's reference to the card
// across the delay.
Task<> BattleCardsApplier::CreateDelayedBattleSkill(int cardId, int skillId, std::vector<std::string> abilityIds) {
    co_await Delay(AbilityCastDelay);
    // Skill id 0 means there is no configured skill, so the card's own abilities are cast.
    if (skillId != 0)
        _skills.CastBattleSkill(skillId);
    else
        _skills.CastNonConfigBattleSkill(abilityIds, {"BattleCards", "card", std::to_string(cardId), "AbilityIds"});
}

} // namespace battle
