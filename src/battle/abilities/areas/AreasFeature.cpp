/*
 * Turns regions of the battlefield into entities, flags the units inside them, and runs the zones
 * that apply abilities to whoever enters. Both parts read the `TargetBuffer` of an area or zone,
 * which lists the ids found in it. Regions simply rewrite a flag in each step, while zones compare
 * the buffer with the units already greeted and act on the difference. Dead zones release their
 * units before they are marked for removal.
 */
#include "battle/abilities/areas/AreasFeature.h"

#include "battle/abilities/areas/ZoneApplier.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/battlefield/Battlefield.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/units/summons/SummonContainer.h"
#include "data/CollisionLayer.h"
#include "engine/physics/Collider.h"
#include "framework/systems/SystemFactory.h"

#include <algorithm>

namespace battle {
namespace {

using M = GameMatcher;
using data::CollisionLayer;

// One mask with a bit for each of the three layers, so a region collects enemies and allies in a
// single query.
constexpr int UnitLayers =
    AsMask(CollisionLayer::EnemyMelee) | AsMask(CollisionLayer::EnemyRanged) | AsMask(CollisionLayer::Ally);

/// A set of ids that keeps its storage from one filling to the next.
class IdSet {
public:
    // `assign` reuses the vector's capacity. Sorting is what `Insert` and `Contains` depend on,
    // and an id that occurs twice does no harm to either.
    void Assign(const std::vector<int>& ids) {
        _sorted.assign(ids.begin(), ids.end());
        std::sort(_sorted.begin(), _sorted.end());
    }

    // Inserts at the sorted place: 7 goes into {2, 5, 9} before the 9.
    void Insert(int id) { _sorted.insert(std::lower_bound(_sorted.begin(), _sorted.end(), id), id); }
    bool Contains(int id) const { return std::binary_search(_sorted.begin(), _sorted.end(), id); }

private:
    std::vector<int> _sorted;
};

/// Makes the entity of a region from the box of its marker on the battlefield.
template <GameComponent Region, auto Marker>
class InitializeAreaSystem final : public IInitializeSystem {
public:
    INJECT(InitializeAreaSystem(BattlefieldService& battlefield)) : _battlefield(battlefield) {}

    void Initialize() override {
        SceneObject& marker = (_battlefield.Current().*Marker)->Object();
        const BoxCollider& box = marker.RequireComponent<BoxCollider>();
        // The extents are halves, measured from the centre: a box 4 wide and 2 high gives 2 and 1.
        GameEntity& area = CreateGameEntity::Empty()
                               .SetNotDestructableView()
                               .SetFlag(Region)
                               .AddTargetBuffer(NewTargetBuffer())
                               .AddLayerMask(UnitLayers)
                               .AddHitHalfExtents(box.Size() * 0.5f)
                               .SetCastEveryFrame();
        marker.RequireComponent<EntityBehaviour>().SetEntity(area);
        // A body of its own, because moving the marker to its box's centre would shift it further with every battle.
        area.ReplacePhysicObject(VirtualPhysicObject::At(marker.Position() + box.Center()));
    }

private:
    BattlefieldService& _battlefield;
};

// Sets or clears the flag `Inside` on everything that has a target buffer, by whether its id is in
// the region's buffer. Entities without a target buffer are not touched. If several areas had the
// same `Region`, the last one would decide, so there should be one for each.
template <GameComponent Region, GameComponent Inside>
class SetEntitiesInAreaSystem final : public IExecuteSystem {
public:
    INJECT(SetEntitiesInAreaSystem(GameContext& game))
        : _areas(game.GetGroup(M::AllOf(Region, M::TargetBuffer))), _collectors(game.GetGroup(M::TargetBuffer)) {}

    void Execute() override {
        for (const GameEntity& area : _areas) {
            // Sorted once for each area, so that the check for each entity is a binary search and
            // not a walk through the buffer.
            _inside.Assign(area.TargetBuffer());
            for (GameEntity& entity : _collectors)
                entity.SetFlag(Inside, _inside.Contains(entity.Id()));
        }
    }

private:
    Group _areas;
    Group _collectors;
    IdSet _inside;
};

using InitializeChampionAttackAreaSystem = InitializeAreaSystem<M::ChampionAttackArea, &Battlefield::AllyAttackArea>;
using InitializeNearCastleAreaSystem = InitializeAreaSystem<M::NearCastleArea, &Battlefield::NearCastleArea>;
using InitializeVisibleAreaSystem = InitializeAreaSystem<M::VisibleArea, &Battlefield::VisibleArea>;
using SetEntitiesInChampionAttackRangeSystem = SetEntitiesInAreaSystem<M::ChampionAttackArea, M::InChampionAttackArea>;
using SetEntitiesInVisibleAreaSystem = SetEntitiesInAreaSystem<M::VisibleArea, M::InVisibleArea>;
using SetEntitiesInNearCastleAreaSystem = SetEntitiesInAreaSystem<M::NearCastleArea, M::InNearCastleArea>;

/// A zone's `ProcessedTargetBuffer` holds the units that it has already greeted.
class SetEntitiesInZonesSystem final : public IExecuteSystem {
public:
    // Zones in `ProcessingDeath` are left out, so they neither greet nor release units while that
    // flag is set.
    INJECT(SetEntitiesInZonesSystem(GameContext& game, ZoneApplier& applier))
        : _zones(game.GetGroup(M::AllOf(M::Zone, M::TargetBuffer).NoneOf(M::ProcessingDeath))), _applier(applier) {}

    void Execute() override {
        for (GameEntity& zone : _zones) {
            LetIn(zone);
            LetOut(zone);
        }
    }

private:
    // Applies the zone to units that are new to it. With a buffer of {7, 7, 9} and 9 already
    // greeted, 7 is greeted once and 9 is skipped.
    void LetIn(GameEntity& zone) {
        std::vector<int>& greeted = zone.ProcessedTargetBuffer();
        _ids.Assign(greeted);
        for (const int id : zone.TargetBuffer()) {
            if (_ids.Contains(id))
                continue;
            // A unit with several colliders is listed several times.
            greeted.push_back(id);
            // `_ids` is a copy of the greeted list, so it has to be updated along with it, or the
            // second 7 would be greeted again.
            _ids.Insert(id);
            _applier.ApplyZoneAbilities(zone, id);
        }
    }

    // The reverse of `LetIn`: with 7 and 9 greeted and just 9 in the buffer, 7 is released and
    // forgotten. If it returns, it is greeted anew.
    void LetOut(GameEntity& zone) {
        // `_ids` is shared with `LetIn` and is refilled here with the other list, so the two must
        // not be interleaved.
        _ids.Assign(zone.TargetBuffer());
        const auto hasLeft = [this](int id) { return !_ids.Contains(id); };
        for (const int id : zone.ProcessedTargetBuffer())
            if (hasLeft(id))
                _applier.UnapplyZoneAbilities(zone, id);
        // Erased after the loop, because the loop is still walking through the same list.
        std::erase_if(zone.ProcessedTargetBuffer(), hasLeft);
    }

    Group _zones;
    ZoneApplier& _applier;
    IdSet _ids;
};

class ProcessDeadZonesSystem final : public IExecuteSystem {
public:
    INJECT(ProcessDeadZonesSystem(GameContext& game, ZoneApplier& applier, SummonContainer& summons))
        : _zones(game.GetGroup(M::AllOf(M::Zone, M::Dead).NoneOf(M::ProcessingDeath))),
          _applier(applier),
          _summons(summons) {}

    void Execute() override {
        for (GameEntity& zone : _zones) {
            // `SetEntitiesInZonesSystem` has already run in this step with the same
            // `ProcessingDeath` condition, so newcomers have been greeted and leavers released
            // before the remaining units are let go.
            for (const int id : zone.TargetBuffer())
                _applier.UnapplyZoneAbilities(zone, id);
            _summons.TryRemoveSummonPosition(zone.Id());
            zone.SetDestructed();
        }
    }

private:
    Group _zones;
    ZoneApplier& _applier;
    SummonContainer& _summons;
};

/// Zones have no dying animation, so their death is over in the step after it began.
class ZoneDestroyVisualSystem final : public IExecuteSystem {
public:
    INJECT(ZoneDestroyVisualSystem(GameContext& game))
        : _dying(game.GetGroup(M::AllOf(M::Zone, M::Dead, M::ProcessingDeath))) {}

    void Execute() override {
        for (GameEntity& zone : _dying)
            zone.SetProcessingDeath(false);
    }

private:
    Group _dying;
};

} // namespace

AreasFeature::AreasFeature(ISystemFactory& systems) {
    // The regions are created first, then read. `ZoneDestroyVisualSystem` stands after
    // `ProcessDeadZonesSystem`, so a zone whose flag it clears is taken up in the next step. In
    // between, the zone system gets one more chance to bring the greeted list up to date.
    AddSystems<InitializeChampionAttackAreaSystem, InitializeNearCastleAreaSystem, InitializeVisibleAreaSystem,
               SetEntitiesInChampionAttackRangeSystem, SetEntitiesInVisibleAreaSystem,
               SetEntitiesInNearCastleAreaSystem, SetEntitiesInZonesSystem, ProcessDeadZonesSystem,
               ZoneDestroyVisualSystem>(systems);
}

} // namespace battle
