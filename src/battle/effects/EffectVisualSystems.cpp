/*
 * Shows on screen what the current effects do to their targets: hit reactions, damage numbers,
 * flashes, heal animations and spawned visuals. The three systems work alone, but each builds its
 * group on the same base filter, so an effect that is only potential or already processed is not
 * shown. `EffectSystem` marks an effect processed before carrying it out, so these systems have to
 * run ahead of it in the step. They read the effects and act on views only.
 */
#include "battle/effects/EffectVisualSystems.h"

#include "battle/abilities/damage/DamageViewData.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/FlyDamageViewDataSelector.h"
#include "battle/effects/OnHitEffectPreset.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/units/castle/CastleAnimator.h"
#include "data/prefabs/VfxFactory.h"
#include "ui/fly/FlyTextService.h"
#include "ui/windows/UiRoot.h"

namespace battle {
namespace {

using namespace EffectEntityExtensions;
using M = GameMatcher;

constexpr const char* CastleHitFx = "fx_damage_from_enemy";
constexpr float FxLifetime = 5;

/// The real effects of this step that have a target.
Matcher JustApplied() {
    // Each system narrows this filter further with the components it reads, which is why the loops
    // below can fetch those without asking first.
    return M::AllOf(M::TargetId).NoneOf(M::PotentialEffect, M::Processed);
}

} // namespace

ApplyDamageEffectsVisualSystem::ApplyDamageEffectsVisualSystem(GameContext& game, IStaticDataService& staticData,
                                                               FlyDamageViewDataSelector& looks, ui::UiRoot& uiRoot)
    : _effects(game.GetGroup(JustApplied().AllOf(M::DamageEffect, M::EffectIntValue, M::ArmamentId))),
      _staticData(staticData),
      _looks(looks),
      _uiRoot(uiRoot) {}

// Works in two passes over the same group: the first animates the castle and creates numbers, the
// second flashes the targets.
void ApplyDamageEffectsVisualSystem::Execute() {
    bool isAnyShown = false;
    for (const GameEntity& effect : _effects) {
        const GameEntity* target = Target(effect);
        const GameEntity* armament = Armament(effect);
        // The target or the armament may no longer be found, and a dead target gets no reaction.
        // The animator is required of enemies and summons too, so one without it gets no number
        // either.
        if (!target || !armament || target->IsDead() || !target->HasAbilityTakenAnimator())
            continue;

        isAnyShown = true;
        if (target->IsCastle())
            target->AbilityTakenAnimator().PlayAbilityTaken("");
        // A target that is none of castle, enemy or summon shows nothing in this pass, yet still
        // lets the flash pass run.
        if (target->IsEnemy() || target->IsSummon())
            ShowNumber(effect, *armament, *target);
    }
    // One guard surrounds the whole pass, so a failure at one target also ends the flashes of the
    // effects after it, but not the step.
    if (isAnyShown)
        Log::Guard([this] { FlashTargets(); });
}

// Creates one number for one effect. It may give up silently, since the hit itself does not depend
// on it.
void ApplyDamageEffectsVisualSystem::ShowNumber(const GameEntity& effect, const GameEntity& armament,
                                                const GameEntity& target) const {
    const GameEntity* ability = Producer(armament);
    // The ability decides the look, so there is no number without it. Its producer is only tested
    // for being there and is not used further.
    if (!target.HasView() || !target.HasViewObject() || !ability || !AbilityProducer(armament))
        return;

    // The look depends on the ability and the hit alone. The target is brought in below, by
    // `GetColor` and `GetScale`, which may replace both values.
    const FlyDamageViewData look = _looks.CreateData(*ability, effect.DamageViewData());
    ui::FlyTextSettings number;
    number.Text = std::to_string(effect.EffectIntValue());
    number.WorldPosition = target.ViewObject().Position();
    number.Parent = _uiRoot.ZeroContainer;
    number.Color = _looks.GetColor(look, target);
    number.Time = _staticData.DamageTextLifetime();
    number.Scale = _looks.GetScale(look, target);
    number.Shift = _staticData.DamageTextOffset();
    number.FlyOffset = _staticData.DamageTextFlyHeight();
    number.IsShowBg = false;
    number.IsUnique = false;
    number.IsBattleFlyText = true;
    ui::FlyTextService::Create(number);
}

// Checks every effect of the group afresh and takes the colour from the armament's hit type, so an
// armament without one causes no flash.
void ApplyDamageEffectsVisualSystem::FlashTargets() const {
    const OnHitEffectPreset& preset = _staticData.HitEffectPreset();
    for (const GameEntity& effect : _effects) {
        const GameEntity* target = Target(effect);
        const GameEntity* armament = Armament(effect);
        if (armament && armament->HasHitEffectType() && target && target->HasColorChanger())
            target->ColorChanger().Setup(_staticData.GetTargetColor(armament->HitEffectType()), preset.HitCurve,
                                         preset.HitTime);
    }
}

ApplyHealEffectsVisualSystem::ApplyHealEffectsVisualSystem(GameContext& game)
    : _effects(game.GetGroup(JustApplied().AllOf(M::HealEffect))) {}

// Only a target with a castle animator reacts. Heals on other units pass without any visual from
// here.
void ApplyHealEffectsVisualSystem::Execute() {
    for (const GameEntity& effect : _effects) {
        const GameEntity* target = Target(effect);
        if (target && !target->IsDead() && target->HasCastleAnimator())
            target->CastleAnimator().PlayHeal();
    }
}

// An effect without `EffectFx` is not in the group, even if it hits the castle, where the name it
// holds is not used.
ApplyEffectsFxVisualSystem::ApplyEffectsFxVisualSystem(GameContext& game, data::VfxFactory& vfx)
    : _effects(game.GetGroup(JustApplied().AllOf(M::Effect, M::EffectFx))), _vfx(vfx) {}

void ApplyEffectsFxVisualSystem::Execute() {
    for (const GameEntity& effect : _effects) {
        const GameEntity* target = Target(effect);
        if (!target || !target->HasPhysicObject())
            continue;

        // The wall is as wide as the field, so its hits show in front of the attacker.
        Vector3 position = target->Position();
        // The attacker is looked up only for the castle, and only x is taken from it. With the
        // castle at x 0 and the attacker at x 3, the visual appears at x 3 with the castle's own y
        // and z. Without an attacker it stays at the castle's position.
        if (const GameEntity* attacker = target->IsCastle() ? AbilityProducer(effect) : nullptr)
            position.x = PositionOf(*attacker).x;

        // A missing visual must not keep the armament from being finished, or it would hit again in every step.
        Log::Guard([&] {
            // The guard is inside the loop, so a visual that fails costs only itself and the next
            // effects still get theirs.
            _vfx.SpawnVfxAt(target->IsCastle() ? CastleHitFx : effect.EffectFx(), position, nullptr, FxLifetime);
        });
    }
}

} // namespace battle
