/*
 * Builds the status entity that an armament puts on its target. Its value, duration and period are
 * scaled by the producers found through the armament, and a flag component marks its kind.
 * Optional parts of the setup become components just when they are present.
 */
#include "battle/effects/statuses/StatusFactory.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

// Maps each status type to the component that marks it. A new type needs a row here, or creating
// such a status fails.
constexpr std::pair<StatusTypeId, GameComponent> KindFlags[] = {
    {StatusTypeId::Freeze, GameMatcher::Freeze},
    {StatusTypeId::Slow, GameMatcher::Slow},
    {StatusTypeId::AttackDamageBonus, GameMatcher::AttackDamageScaleStatus},
    {StatusTypeId::AllVulnerability, GameMatcher::Vulnerability},
    {StatusTypeId::Bury, GameMatcher::Bury},
    {StatusTypeId::InvisibleToEnemies, GameMatcher::InvisibleToEnemies},
    {StatusTypeId::AttackInability, GameMatcher::AttackInability},
    {StatusTypeId::Stun, GameMatcher::Stun},
    {StatusTypeId::FireVulnerability, GameMatcher::FireVulnerability},
    {StatusTypeId::WaterVulnerability, GameMatcher::WaterVulnerability},
    {StatusTypeId::NatureVulnerability, GameMatcher::NatureVulnerability},
    {StatusTypeId::LightVulnerability, GameMatcher::LightVulnerability},
    {StatusTypeId::DarknessVulnerability, GameMatcher::DarknessVulnerability},
    {StatusTypeId::LightningVulnerability, GameMatcher::LightningVulnerability},
    {StatusTypeId::Poison, GameMatcher::Poison},
};

GameComponent KindFlagOf(StatusTypeId type) {
    for (const auto& [known, flag] : KindFlags) {
        if (known == type)
            return flag;
    }
    Fail("Status with type id {0} not implemented!", type);
}

} // namespace

// Returns null when there is no target, when the armament is gone or when it has no ability
// producer. The kind is looked up before any entity is made, so an unknown type fails without
// leaving a half-built status behind.
GameEntity* StatusFactory::CreateStatus(const StatusSetup& setup, int armamentId, std::optional<int> targetId) {
    if (!targetId)
        return nullptr;
    const GameComponent kind = KindFlagOf(setup.StatusTypeId);
    const GameEntity* armament = _game.GetEntityWithId(armamentId);
    if (!armament || !armament->HasAbilityProducerId())
        return nullptr;

    const ScaleProducers producers = EffectEntityExtensions::StatScaleProducers(*armament);
    const auto scaled = [&](const data::StatScaleValue& value) {
        return _scales.GetUpgradedByAdditiveAndScaleStats(value, producers);
    };

    GameEntity& status = CreateGameEntity::Empty()
                             .AddStatusTypeId(setup.StatusTypeId)
                             .AddEffectFloatValue(scaled(setup.Value))
                             .AddEffectStringValue(setup.StringValue)
                             .AddAbilityProducerId(armament->AbilityProducerId());
    // The time left starts at the full scaled duration: a result of 3 sets both to 3. Without a
    // duration neither component is added.
    if (setup.Duration) {
        const float duration = scaled(*setup.Duration);
        status.AddDuration(duration).AddTimeLeft(duration);
    }
    if (setup.Period)
        status.AddPeriod(scaled(*setup.Period));
    if (setup.Color)
        status.AddColor(*setup.Color);
    if (setup.Fx)
        status.AddStatusFx(*setup.Fx);

    // The link is copied from the ability behind the armament, if that ability still exists and
    // has one.
    const GameEntity* ability = EffectEntityExtensions::Producer(*armament);
    if (ability && ability->HasApplierProducerLink())
        status.AddApplierProducerLink(ability->ApplierProducerLink());

    status.AddProducerId(armamentId).AddTargetId(*targetId).SetStatus().SetFlag(kind);
    // The kind flag must be set before this check, which reads it. Poison starts its tick clock at
    // 0, so time is counted from the moment of creation.
    if (status.IsPoison())
        status.AddTimeSinceLastTick(0);
    return &status;
}

} // namespace battle
