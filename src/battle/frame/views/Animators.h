#pragma once

#include <optional>
#include <string>

namespace battle {

/// A view's walk, which stands still while the unit is frozen or in the air.
class IMovementAnimator {
public:
    virtual ~IMovementAnimator() = default;
    virtual void StartAnimating() = 0;
    virtual void StopAnimating() = 0;
};

/// A view's reactions to appearing, being hit and dying.
class IAbilityTakenAnimator {
public:
    virtual ~IAbilityTakenAnimator() = default;
    virtual void PlayAppear() = 0;
    virtual void PlayAbilityTaken(const std::string& targetVfx) = 0;
    virtual void PlayDeath() = 0;
};

/// A view's attack.
class IAttackAnimator {
public:
    virtual ~IAttackAnimator() = default;
    /// With a cast time, the blow is timed to land at its end.
    virtual void PlayAttack(std::optional<float> castTime) = 0;
};

} // namespace battle
