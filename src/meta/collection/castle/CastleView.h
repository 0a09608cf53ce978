#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace battle {
class EntityBehaviour;
}

namespace meta {

/// Shows the parts of the castle that its level has earned: each child named by a number appears from that level on.
class CastleGradeVisualizer final : public Component {
public:
    void InitFor(int castleLevel);
    void CollectUpgradeObjects();
    void ShowAllGrades(int castleLevel);
    /// Touches only what changes at exactly this level.
    void UpdateGrade(int castleLevel);

private:
    std::map<int, Ref<SceneObject>> _gradeObjects;
    /// Each is hidden from its level on.
    std::map<int, Ref<SceneObject>> _objectsToDisable;

    FIELDS(_objectsToDisable)
};

/// The castle on the battlefield.
class CastleView final : public Component {
public:
    OptionalRef<SceneObject> AttackArea;
    Ref<CastleGradeVisualizer> GradeVisualizer;
    Ref<battle::EntityBehaviour> EntityBehaviour;
    OptionalRef<ParticleSystem> UpgradeVfx;

    FIELDS(AttackArea, GradeVisualizer, EntityBehaviour, UpgradeVfx)
};

/// Marks the view that a unit shows while the champion-archer status is on it.
class ChampionArcherSkillView final : public Component {};

} // namespace meta
