/*
 * Shows a cast at two moments. While the cast is being made, `ApplyAbilitiesVisuals` plays the
 * unit's animation and effect, once for each cast. When the cast is marked `Processed`,
 * `ApplyArmamentCastsVisuals` adds the sound, the area effects and the beams. Both go from the
 * cast to its ability and its unit, and show nothing if either is gone. The beam views stay on the
 * unit between casts: a laser is redrawn each time, while lightning grows through a series and is
 * cleared by the first cast of the next.
 */
#include "battle/abilities/casting/CastVisuals.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/AbilityStats.h"
#include "battle/frame/views/Animators.h"
#include "battle/frame/views/ChainViews.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/session/battlefield/Battlefield.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "services/audio/AudioPlayer.h"
#include "ui/camera/CameraService.h"
#include "ui/camera/CameraShaker.h"

namespace battle {
namespace {

using M = GameMatcher;
using namespace EffectEntityExtensions;

constexpr float ProducerFxSeconds = 5;
constexpr float HitAreaFxSeconds = 3;
constexpr float FullAreaFxSeconds = 6;

/// Draws the chain from the producer, one link longer than before.
void ExtendChain(ChainView& chain, const GameEntity& producer, const GameEntity* target) {
    // An empty chain first gets the producer as its starting point. The first call thus gives two
    // points, producer and target, and the next call adds only a third.
    if (chain.TargetsCount() == 0)
        chain.AddTarget(producer.FxContainer());
    // A target without a view adds no point, but the effect is still made again from the points
    // already there.
    if (target && target->HasView() && target->HasFxContainer())
        chain.AddTarget(target->FxContainer());
    chain.CreateEffect();
}

} // namespace

ApplyAbilitiesVisuals::ApplyAbilitiesVisuals(GameContext& game, data::VfxFactory& vfx)
    : _casts(game.GetGroup(M::AllOf(M::AbilityCast).NoneOf(M::VisualProcessed))), _vfx(vfx) {}

void ApplyAbilitiesVisuals::Execute() {
    for (GameEntity& cast : _casts) {
        // Marked before anything is shown, so a cast whose visuals fail is not tried again in the
        // next step.
        cast.SetVisualProcessed();
        const GameEntity* ability = Producer(cast);
        const GameEntity* producer = AbilityProducer(cast);
        // A pass that broke off here would leave its cast uncounted, and make it again in every step.
        if (ability && producer)
            Log::Guard([&] { Show(cast, *ability, *producer); });
    }
}

void ApplyAbilitiesVisuals::Show(const GameEntity& cast, const GameEntity& ability, const GameEntity& producer) {
    const bool isFirst = cast.IsFirstCast();
    // A unit that already has a laser plays its start visuals only for the first cast of a series.
    if (producer.HasLaserView() && !isFirst)
        return;

    // The first cast is animated in any case, later ones unless the stats limit it to the first.
    // `ConfigCastTime` still belongs to this cast, because the count that replaces it runs later
    // in the pass.
    if (ability.IsAttackAbility() && producer.HasAttackAnimator() &&
        (isFirst || !ability.AbilityStats().AnimateOnlyFirstCast))
        producer.AttackAnimator().PlayAttack(ability.HasConfigCastTime() ? std::optional(ability.ConfigCastTime())
                                                                         : std::nullopt);
    if (cast.HasAbilityProducerEffectFx() && producer.HasPhysicObject())
        _vfx.SpawnVfxAt(cast.AbilityProducerEffectFx(), producer.Position(), nullptr, ProducerFxSeconds);
    // `ShowBeams` never clears the lightning, so without this a new series would carry on from the
    // targets of the last one.
    if (producer.HasLightningView() && isFirst)
        producer.LightningView().Clear();
}

ApplyArmamentCastsVisuals::ApplyArmamentCastsVisuals(GameContext& game, data::VfxFactory& vfx, ScaleDataService& scales,
                                                     ui::ICameraShaker& shaker, IStaticDataService& staticData,
                                                     ui::ICameraService& cameras, BattlefieldService& battlefield,
                                                     data::IPrefabFactory& prefabs)
    : ReactiveSystem(game, M::AllOf(M::AbilityCast, M::Processed).Added()),
      _vfx(vfx),
      _scales(scales),
      _shaker(shaker),
      _staticData(staticData),
      _cameras(cameras),
      _battlefield(battlefield),
      _prefabs(prefabs) {}

void ApplyArmamentCastsVisuals::Execute(const std::vector<GameEntity*>& casts) {
    for (const GameEntity* cast : casts) {
        const GameEntity* ability = Producer(*cast);
        GameEntity* producer = AbilityProducer(*cast);
        // The ability or the unit may have vanished between the start of the cast and its launch.
        if (!ability || !producer)
            continue;
        if (!ability->HitSound().empty())
            services::AudioPlayer::Play(ability->HitSound(), 0, PositionOf(*producer));
        ShowHitArea(*ability, *producer);
        ShowFullArea(*ability);
        ShowBeams(*ability, *producer);
    }
}

// The effect appears at the ability's own position, not the unit's, which is why the ability needs
// a `PhysicObject`.
void ApplyArmamentCastsVisuals::ShowHitArea(const GameEntity& ability, GameEntity& producer) {
    if (!ability.HasHitAreaSetup() || ability.HitAreaSetup().Vfx.empty() || !ability.HasPhysicObject())
        return;
    const HitAreaSetup& area = ability.HitAreaSetup();
    // The radius grows with the unit's stats, and the effect with it: a scaled radius of 2 and a
    // start scale of 1.5 give a scale of 3 on each axis.
    const float radius = _scales.GetUpgradedByAdditiveAndScaleStats(area.Radius, &producer);
    _vfx.SpawnVfxAt(area.Vfx, ability.Position(), nullptr, HitAreaFxSeconds)
        .SetLocalScale(Vector3(area.VfxStartScale * radius));
}

// The camera shake depends on the effect: an ability with no `CastVFX` does not shake the camera
// either.
void ApplyArmamentCastsVisuals::ShowFullArea(const GameEntity& ability) {
    if (!ability.HasFullAreaSetup() || ability.FullAreaSetup().CastVFX.empty())
        return;
    _shaker.Shake(_cameras.MainCamera(), _staticData.CameraShakePreset().SkillShakePreset);
    SceneObject& field = _battlefield.Current().Object();
    _vfx.SpawnVfxAt(ability.FullAreaSetup().CastVFX, field.Position(), &field, FullAreaFxSeconds);
}

void ApplyArmamentCastsVisuals::ShowBeams(const GameEntity& ability, GameEntity& producer) {
    // `TakeBeam` needs the unit's view object and `ExtendChain` its `FxContainer`, so a unit
    // lacking either gets no beams.
    if (!producer.HasViewObject() || !producer.HasFxContainer())
        return;

    if (ability.HasLaserSetup()) {
        if (!producer.HasLaserView())
            producer.AddLaserView(TakeBeam<LaserView>(producer, ability.LaserSetup().LightningMaterial));
        // Cleared for each launch, so the laser only ever joins the unit to its current target.
        producer.LaserView().Clear();
        ExtendChain(producer.LaserView(), producer, Target(ability));
    }
    if (ability.HasTeslaSetup()) {
        if (!producer.HasLightningView())
            producer.AddLightningView(TakeBeam<LightningView>(producer, ability.TeslaSetup().LightningMaterial));
        // Not cleared first, so the chain lengthens with each launch: targets A, B and C in turn
        // give unit, A, B, C.
        ExtendChain(producer.LightningView(), producer, Target(ability));
    }
}

template <class View>
View& ApplyArmamentCastsVisuals::TakeBeam(const GameEntity& producer, const std::string& materialPath) {
    // Each material is loaded once for its path and then shared by later beams.
    auto material = _materials.find(materialPath);
    if (material == _materials.end())
        material = _materials.emplace(materialPath, Material::Load(materialPath)).first;

    View& beam = _prefabs.Get<View>(&producer.ViewObject().Object());
    // Whatever the view held before is dropped, since `ExtendChain` adds the producer only to an
    // empty chain.
    beam.Clear();
    beam.SetLaserData(material->second);
    return beam;
}

} // namespace battle
