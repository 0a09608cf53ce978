// The registrars through which the views of units lend their animators and bars to their entities.

#include "battle/frame/views/Registrars.h"
#include "battle/units/castle/CastleAnimator.h"
#include "battle/units/champions/BughaiSkillView.h"
#include "battle/units/champions/ChampionAnimator.h"
#include "battle/units/champions/ManaView.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "ui/bars/ProgressBar.h"

namespace battle {

REGISTER_COMPONENT(EnemyContainer)

DEFINE_REGISTRAR(HealthViewRegistrar, HealthView, ui::SpriteProgressBar, HealthBar)
DEFINE_REGISTRAR(ManaRegistrar, ManaView, ManaView, ManaBar)
DEFINE_REGISTRAR(BughaiSkillViewRegistrar, BughaiSkillView, battle::BughaiSkillView, BughaiSkillView)

class EnemyAnimatorRegistrar final : public EntityComponentRegistrar {
    // One animator fills four roles of the entity, so systems that match on any of these
    // components all reach the same object. CharacterAnimator derives its later behaviour from
    // calls made through different roles, such as movement and attack.
    void RegisterComponents() override {
        CharacterAnimator& animator = *Required(_characterAnimator);
        Entity()
            .AddAttackAnimator(animator)
            .AddAbilityTakenAnimator(animator)
            .AddMovementAnimator(animator)
            .AddCharacterAnimator(animator);
    }

    // Takes back the four components in the reverse order of adding. Each is checked first,
    // because the entity may have lost some of them before the view lets go.
    void UnregisterComponents() override {
        GameEntity& entity = Entity();
        if (entity.HasCharacterAnimator())
            entity.RemoveCharacterAnimator();
        if (entity.HasMovementAnimator())
            entity.RemoveMovementAnimator();
        if (entity.HasAbilityTakenAnimator())
            entity.RemoveAbilityTakenAnimator();
        if (entity.HasAttackAnimator())
            entity.RemoveAttackAnimator();
    }

    Ref<CharacterAnimator> _characterAnimator;

    // The serialized list continues that of EntityDependant and adds the animator reference, which
    // RegisterComponents requires to be set.
    FIELDS_WITH_BASE(EntityDependant, _characterAnimator)
};
REGISTER_COMPONENT(EnemyAnimatorRegistrar)

class ChampionAnimatorRegistrar final : public EntityComponentRegistrar {
    void RegisterComponents() override {
        // Both references are resolved before the first Add, so the entity is not touched until
        // the two are at hand.
        ChampionAttackAnimator& attack = *Required(AttackAnimator);
        // The field of the same name hides the type inside this class, so the type needs its
        // battle:: prefix.
        battle::ChampionAnimator& effects = *Required(ChampionAnimator);
        Entity().AddAttackAnimator(attack).AddChampionAnimator(effects);
    }

    // AttackAnimator is a component that enemies also carry, while ChampionAnimator is the one
    // that the hire and upgrade effects match on. Without the latter,
    // ImproveCardsAppliedVisualSystem passes the champion by.
    void UnregisterComponents() override {
        GameEntity& entity = Entity();
        if (entity.HasAttackAnimator())
            entity.RemoveAttackAnimator();
        if (entity.HasChampionAnimator())
            entity.RemoveChampionAnimator();
    }

    Ref<ChampionAttackAnimator> AttackAnimator;
    Ref<battle::ChampionAnimator> ChampionAnimator;

    FIELDS_WITH_BASE(EntityDependant, AttackAnimator, ChampionAnimator)
};
REGISTER_COMPONENT(ChampionAnimatorRegistrar)

class CastleAnimatorRegistrar final : public EntityComponentRegistrar {
    void RegisterComponents() override {
        // The prefix is needed here too, since the field CastleAnimator hides the type.
        battle::CastleAnimator& animator = *Required(CastleAnimator);
        // The castle registers no attack or movement animator; it only takes hits and heals.
        Entity().AddCastleAnimator(animator).AddAbilityTakenAnimator(animator);
    }

    void UnregisterComponents() override {
        GameEntity& entity = Entity();
        if (entity.HasCastleAnimator())
            entity.RemoveCastleAnimator();
        if (entity.HasAbilityTakenAnimator())
            entity.RemoveAbilityTakenAnimator();
    }

    Ref<battle::CastleAnimator> CastleAnimator;

    FIELDS_WITH_BASE(EntityDependant, CastleAnimator)
};
REGISTER_COMPONENT(CastleAnimatorRegistrar)

} // namespace battle
