#pragma once

#include "battle/units/TimedAttackAnimator.h"

namespace battle {

/// Marks the root of a champion's view.
class ChampionView final : public Component {};

/// A champion never walks, so its attack is all there is to animate.
class ChampionAttackAnimator final : public TimedAttackAnimator {};

/// Shows that a champion was hired or given a card.
class ChampionAnimator final : public Component {
public:
    /// Seconds of game time for which an effect shows.
    static constexpr float Lifetime = 3;

    void PlaySpawn();
    void PlayUpgrade();

private:
    Ref<SceneObject> _spawnFx;
    Ref<SceneObject> _upgradeFx;

    FIELDS(_spawnFx, _upgradeFx)
};

} // namespace battle
