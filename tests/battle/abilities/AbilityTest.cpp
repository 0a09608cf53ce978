/*
 * Sets up abilities in a bare battle, with simple bodies for units and projectiles, three box
 * areas and only the features that find targets, attack and apply effects. Tests place units with
 * NewEnemy() and NewCastle(), then use Give() to write an ability's row and create it for a unit.
 * Views are found by path, so the mounted names must match those that units and tables ask for.
 */
#include "battle/abilities/AbilityTest.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/AttackFeatures.h"
#include "battle/abilities/areas/AreasFeature.h"
#include "battle/abilities/armaments/ArmamentCastFeature.h"
#include "battle/abilities/armaments/ArmamentFeature.h"
#include "battle/abilities/cooldowns/CooldownFeature.h"
#include "battle/abilities/targets/CollectTargetsFeature.h"
#include "battle/abilities/targets/FindTargetFeature.h"
#include "battle/effects/EffectApplicationFeature.h"
#include "battle/frame/lifetime/ProcessDestructedFeature.h"
#include "battle/frame/movement/FixedUpdateMovementFeature.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/stats/StatsFeature.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/views/BindPhysicAndGhostObjectsFeature.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Resources.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "meta/collection/castle/CastleView.h"

namespace tests {

using namespace battle;

namespace {

constexpr const char* Body = R"(<Add type="EntityBehaviour"/>
    <Add type="TransformPhysicObject"/>
    <Add type="PhysicObjectRegistrar"/>)";

// The path has to equal folder plus view name: NewUnit() joins "Units/" and "TestEnemy", which
// finds the text mounted as Units/TestEnemy.
void MountView(const std::string& path, int layer) {
    Resources::MountText(path + ".xml", fmt::format(R"(<Object layer="{0}">{1}
        <Add type="SphereCollider" radius="0.25"/>
        <Add type="FxContainer"/>
        <Add type="FxContainerRegistrar"/>
    </Object>)",
                                                    layer, Body));
}

// Names the template after the marker type, so the three areas do not overwrite each other's text.
// The marker is added in code once the object exists.
template <class Marker>
Marker& NewArea(Vector3 position, float size) {
    Resources::MountText(TypeName<Marker>() + ".xml",
                         fmt::format(R"(<Object>{0}<Add type="BoxCollider" Size="{1}"/></Object>)", Body, size));
    return data::PrefabFactory().Create(nullptr, "", TypeName<Marker>(), position).template AddComponent<Marker>();
}

} // namespace

AbilityTest::AbilityTest() {
    UseLevelTables("n1 | 1 | 1 \n n10 | 1 | 10 \n n100 | 1 | 100 \n half | 1 | 0.5");
    Fill<EffectsConfig>(R"(
        hit | Damage | Physic | n10:AttackDamageScale | | | | |
        slay | Damage | Physic | n100 | | | | |
        burst | CastAbility | | | blast | | | |)");
    Fill<StatusesConfig>("slow | Slow | n100 | half | | | |");

    MountView("Projectiles/TestDot", 0);
    MountView("Units/Zones/TestZone", 0);
    MountView("Units/TestEnemy", static_cast<int>(data::CollisionLayer::EnemyMelee));
    MountView("Units/TestCastle", static_cast<int>(data::CollisionLayer::Castle));

    Resources::MountText("BaseLevel.xml", "<Object/>");
    // The level's text is an empty object, so the component is added to the loaded template before
    // Load() makes the battlefield from it.
    Resources::LoadTemplate("BaseLevel").AddComponent<Battlefield>();
    Get<BattlefieldService>().Load();
    Battlefield& field = Get<BattlefieldService>().Current();
    // Along the depth axis this area covers 0 to 20, the next -5 to 5 and the last -50 to 50. A
    // unit at 3 is thus in all three, one at 12 is not near the castle, and one at -2 is outside
    // the attack area.
    field.AllyAttackArea = NewArea<AllyAttackArea>({0, 0, 10}, 20);
    field.NearCastleArea = NewArea<NearCastleArea>({}, 10);
    field.VisibleArea = NewArea<VisibleArea>({}, 100);

    // Leaves out the features for castle, enemies, champions and ground, so units here do little
    // beyond what their abilities cause.
    RunEachStep<BindPhysicAndGhostObjectsFeature, CollectTargetsFeature, CooldownFeature, AreasFeature,
                FindTargetFeature, PotentialAttackFeature, StatsFeature, ProcessActualAttackSystem, ArmamentCastFeature,
                EffectApplicationFeature, ArmamentFeature, FixedUpdateMovementFeature, ProcessDestructedFeature>();
}

// Only names the view; the body comes with the next step. Callers therefore add their markers
// first and step afterwards, so that the features meet a complete unit.
GameEntity& AbilityTest::NewUnit(const std::string& view, Vector3 position) {
    return NewEntity()
        .AddViewPathFolder("Units/")
        .AddViewName(view)
        .AddViewWorldPosition(position)
        .AddMaxHp(Health)
        .AddCurrentHp(Health)
        .AddPotentialHp(Health);
}

GameEntity& AbilityTest::NewEnemy(Vector3 position) {
    GameEntity& enemy =
        NewUnit("TestEnemy", position).SetEnemy().SetAttackable().AddTargetBuffer({}).AddEnemyStats(EnemyStats{});
    Step();
    return enemy;
}

GameEntity& AbilityTest::NewCastle(Vector3 position) {
    GameEntity& castle = NewUnit("TestCastle", position).SetCastle().SetEnemyTarget();
    Step();
    return castle;
}

// Keeps the text of earlier rows, because filling the table replaces all of it.
void AbilityTest::Define(const AbilityRow& row) {
    _rows += row.Text();
    Fill<AbilitiesConfig>(_rows);
}

// Uses the row's own id, so a test that gives several abilities has to name each one differently.
GameEntity& AbilityTest::Give(const GameEntity& unit, const AbilityRow& row) {
    Define(row);
    return Get<IAbilityFactory>().CreateAbility(Get<IStatsFactory>().GetAbilityStats(row.Id, unit), unit.Id(),
                                                unit.Position());
}

} // namespace tests
