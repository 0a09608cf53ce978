#pragma once

#include "battle/session/battlefield/Slots.h"

namespace meta {
class CastleView;
}

namespace battle {

class EntityBehaviour;

// Markers, of which only the objects matter: a position, and for an area its box collider.
class EnemySpawnArea final : public Component {};
class SummonSpawnArea final : public Component {};
class AllyAttackArea final : public Component {};
class VisibleArea final : public Component {};
class NearCastleArea final : public Component {};

/// The ground on which every battle is played, and on which the castle stands in the menu.
class Battlefield final : public Component {
public:
    /// Shows a copy of the template as the background. Each template is copied once.
    void ChangeBg(const SceneObject& bgPrefab);

    Ref<meta::CastleView> CastleView;
    Ref<EntityBehaviour> Ground;
    Ref<battle::EnemySpawnArea> EnemySpawnArea;
    Ref<battle::SummonSpawnArea> SummonSpawnArea;
    Ref<battle::AllyAttackArea> AllyAttackArea;
    Ref<battle::VisibleArea> VisibleArea;
    Ref<battle::NearCastleArea> NearCastleArea;
    std::vector<Ref<ChampionSlot>> ChampionSlots;
    std::vector<Ref<ArcherSlot>> ArcherSlots;
    std::vector<Ref<TowerSlot>> TowerSlots;

private:
    Ref<SceneObject> _bgContainer;
    Ref<SceneObject> _currentBg;
    std::map<std::string, Ref<SceneObject>> _bgPool;

    FIELDS(CastleView, Ground, EnemySpawnArea, SummonSpawnArea, AllyAttackArea, VisibleArea, NearCastleArea,
           ChampionSlots, ArcherSlots, TowerSlots, _bgContainer, _currentBg)
};

} // namespace battle
