/*
 * Checks how battle entities get, use and give back their views, with small trees mounted as text
 * beside the real assets. A test describes an entity by its components, lets Step run the battle
 * and then reads the view, the physics query, the scene or the log. Views named by path are bound
 * during a step, so a test must step before it reads one. Views and beams are reused, so several
 * checks look for state left over from the previous owner.
 */
#include "battle/frame/stats/Stats.h"
#include "battle/frame/views/ChainViews.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/CooldownBar.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/model/PhysicsService.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Resources.h"
#include "engine/render/LineRenderer.h"
#include "support/BattleTest.h"
#include "ui/bars/ProgressBar.h"

namespace battle {
namespace {

// The registrars on the root give the entity access to parts of the child tree, which "@Ghost" and
// "@Model" pick by name, so a renamed child needs its references changed too. The layer has to
// stay EnemyMelee, the one that EntitiesAt asks for.
constexpr const char* UnitTree = R"(
<EntityBehaviour layer="EnemyMelee">
  <Add type="SphereCollider" radius="0.5"/>
  <Add type="Rigidbody"/>
  <Add type="RigidbodyPhysicObject"/>
  <Add type="PhysicObjectRegistrar"/>
  <Add type="ViewObjectRegistrar" viewObject="@Ghost"/>
  <Add type="FxContainerRegistrar" fxContainer="@Ghost"/>
  <Add type="ColorChangerRegistrar" colorChanger="@Model"/>
  <ViewObject name="Ghost">
    <Add type="ViewMotionHandler" moveTarget="@" rotationTarget="@Model" rotationAngle="0"/>
    <Add type="FxContainer"/>
    <SpriteRenderer name="Model" bind="View"><Add type="ColorChanger"/></SpriteRenderer>
  </ViewObject>
</EntityBehaviour>)";

// The bar starts inactive, so finding it active later shows that a running cooldown turned it on.
constexpr const char* SlotTree = R"(
<EntityBehaviour>
  <Add type="CooldownBarRegistrar" cooldownBar="@Bar"/>
  <CooldownBar name="Bar" active="false">
    <Add type="SpriteProgressBar" sprite="@Fill"/>
    <SpriteRenderer name="Fill"/>
  </CooldownBar>
</EntityBehaviour>)";

class EntityViewsTest : public tests::BattleTest {
protected:
    EntityViewsTest() {
        Resources::MountText("Test/Unit.xml", UnitTree);
        Resources::MountText("Test/Slot.xml", SlotTree);
        Resources::MountText("Test/Bare.xml", "<Object/>");
    }

    // Folder and name together give the path of a mounted text, "Test/" and "Unit" for
    // "Test/Unit.xml". The entity has no view until a step has run.
    static GameEntity& NewUnit(Vector3 position, const std::string& view = "Unit") {
        return NewEntity().AddViewPathFolder("Test/").AddViewName(view).AddViewWorldPosition(position);
    }

    static std::vector<GameEntity*> EntitiesAt(Vector3 position) {
        return Get<IPhysicsService>().SphereCast(position, 0.1f, AsMask(data::CollisionLayer::EnemyMelee));
    }
};

TEST_F(EntityViewsTest, AnEnemyWalksIsSlowedDiesAndLeavesItsViewForTheNext) {
    StatValues stats;
    stats[Stats::Speed] = 8;
    GameEntity& enemy = NewUnit({0, 0, 5}).SetEnemy().SetGrounded().AddCurrentHp(1).AddViewWorldRotation(math::Right);
    enemy.SetMoving().SetMovementAvailable().AddDirection(-math::Forward).AddSpeed(8);
    enemy.AddBaseStats(stats).AddStatsModifiers(StatValues{});
    // A step lasts 0.125 s, so two steps at speed 8 take z from 5 to 3. The model turns to the
    // walking direction even though the entity was given math::Right.
    Step(2);
    const Ref<ViewObject> ghost = enemy.ViewObjectHandle();
    EXPECT_EQ(ghost->Position(), Vector3(0, 0, 3));
    EXPECT_NEAR(ghost->View->Forward().z, -1, 1e-5);
    EXPECT_THAT(EntitiesAt({0, 0, 3}), testing::ElementsAre(&enemy));

    // The change of 0.5 turns the base speed of 8 into 4 within the same step, which already moves
    // by the new speed: 4 * 0.125 = 0.5, from 3 to 2.5.
    NewEntity().AddStatsChange(Stats::Speed).AddTargetId(enemy.Id()).AddEffectFloatValue(0.5f).SetAdditiveStats();
    Step();
    EXPECT_EQ(enemy.Speed(), 4);
    EXPECT_EQ(ghost->Position().z, 2.5f);

    // Leaves a registered effect, a colour and a hidden model on the view before its owner dies.
    // None of them may show when the next unit receives the same view.
    const Ref<SceneObject> effect = enemy.FxContainer().SpawnVfx("fx_worm_bury");
    enemy.FxContainer().Register("fx_worm_bury", *effect);
    enemy.ColorChanger().SetupColor(Color::White());
    ghost->SetViewActive(false);
    enemy.ReplaceCurrentHp(0);
    Step();
    EXPECT_FALSE(enemy.IsEnabled());
    EXPECT_FALSE(ghost->Object().IsActiveInHierarchy());
    // The body has to leave the physics query together with the view, or a dead enemy could still
    // be found as a target.
    EXPECT_THAT(EntitiesAt(ghost->Position()), testing::IsEmpty());

    GameEntity& next = NewUnit({4, 0, 4}).SetGrounded().AddViewWorldRotation(math::Right);
    Step();
    // The same view object comes back, so the checks below tell whether it was reset and not
    // merely whether a new one starts out right.
    EXPECT_EQ(next.ViewObjectHandle(), ghost);
    EXPECT_TRUE(ghost->View->IsActiveInHierarchy());
    EXPECT_FALSE(effect->IsActiveInHierarchy());
    EXPECT_EQ(next.ColorChanger().GetCurrentBaseColor(), Color::Black());
    EXPECT_EQ(next.PhysicObject().LastPosition(), Vector3(4, 0, 4));
    EXPECT_NEAR(ghost->View->Forward().x, 1, 1e-5) << "standing still, it keeps the facing it was given";
}

TEST_F(EntityViewsTest, AViewThatCannotBeBoundIsReportedOnceAndEndsItsEntity) {
    for (const auto& [view, message] : {std::pair{"Bare", "has no EntityBehaviour! ViewName: Bare"},
                                        {"Missing", "is null! ViewPath: Test/, ViewName: Missing"}}) {
        // The id is copied because the entity is gone after the steps and a reference to it could
        // no longer be asked.
        const int id = NewUnit({}, view).Id();
        Step(3);
        EXPECT_FALSE(Exists(id));
        EXPECT_TRUE(Logs.Contains(message));
        // Three steps and a single exception: a failed binding is not tried again on the next
        // step.
        EXPECT_THAT(Logs.Messages(LogLevel::Exception), testing::SizeIs(1));
        EXPECT_EQ(Scene::Find("Enemies/Bare"), nullptr);
        Logs.Clear();
    }
}

// In the words of the validators, which a plain run does not have: the view of a unit and an effect alike.
TEST_F(EntityViewsTest, AMissingTreeIsToldByTheRowAndColumnOfTheTableThatNamesIt) {
    const GameEntity& fighter = Hire();
    Spawn(Dummy, {0, 0, 3});
    // No projectile tree is called "Snowbal", so each attempt to shoot fails. Every exception
    // logged during the second must carry the full message, and there must be at least one.
    Give(fighter, {.Armament = "Projectile", .Projectile = R"({"Projectile":"Snowbal","ProjectileSpeed":6})"});
    Wait(1);
    EXPECT_THAT(Logs.Messages(LogLevel::Exception),
                testing::AllOf(testing::Not(testing::IsEmpty()),
                               testing::Each("Can't find GameObject at path 'Resources/Projectiles/Snowbal': Has in "
                                             "Abilities config, but missed in path 'Projectiles/': ability Id: "
                                             "given1, ProjectileSetup: Snowbal")));
    Logs.Clear();

    // This is the second ability given, hence "given2" in the message. Contains leaves room for
    // other exceptions in these two steps.
    Give(fighter,
         {.Type = "AbilityWithoutTarget", .Armament = "HitArea", .HitArea = R"({"Radius":"1","Vfx":"fx_blst"})"});
    Step(2);
    EXPECT_THAT(Logs.Messages(LogLevel::Exception),
                testing::Contains("Can't find GameObject at path 'Resources/Vfx/fx_blst': Has in Abilities config, but "
                                  "missed in path 'Vfx/': ability Id: given2, HitAreaSetup: fx_blst"));
    Logs.Clear();
}

TEST_F(EntityViewsTest, ViewsStayHiddenForTheirFirstStepOrTheirDelay) {
    // The flag hides the view for one step, while the delay hides it for as long as its component
    // stays. Removing the component by hand stands for the delay running out.
    GameEntity& projectile = NewUnit({}).SetDisableFirstFrame();
    GameEntity& delayed = NewUnit({5, 0, 0}).AddViewObjectActiveDelay(1);
    const auto isShown = [](const GameEntity& entity) { return entity.ViewObject().Object().IsActiveInHierarchy(); };
    Step();
    EXPECT_FALSE(isShown(projectile));
    Step();
    EXPECT_TRUE(isShown(projectile));
    EXPECT_FALSE(isShown(delayed));
    delayed.RemoveViewObjectActiveDelay();
    Step();
    EXPECT_TRUE(isShown(delayed));
}

TEST_F(EntityViewsTest, AChampionsSlotShowsItsCooldownAndIsUnboundButStays) {
    auto& slot = Resources::LoadTemplate("Test/Slot").Clone(nullptr).RequireComponent<EntityBehaviour>();
    GameEntity& champion = NewEntity().SetChampion();
    // The slot is bound directly and not through a view path, so it exists before its entity and
    // has to remain after it.
    slot.SetEntity(champion);
    // The ability finds its champion through the producer id. Two steps of 0.125 s bring 0.75 s
    // down to 0.5 s of 2, so the recovered share on the bar is 1.5 / 2 = 0.75.
    NewEntity().SetChampionAttackAbility().AddProducerId(champion.Id()).AddCooldown(2).AddCooldownLeft(0.75f);
    Step(2);
    const SceneObject& bar = champion.CooldownBar().Object();
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_EQ(bar.RequireComponent<ui::SpriteProgressBar>().Progress(), 0.75f);

    champion.SetDestructed();
    Step();
    EXPECT_EQ(slot.Entity(), nullptr);
    EXPECT_TRUE(slot.Object().IsActiveInHierarchy());
    EXPECT_FALSE(bar.IsActiveSelf());
}

TEST_F(EntityViewsTest, BeamsJoinLivingTargetsExpireAndGoBackToTheirPool) {
    GameEntity* units[] = {&NewUnit({0, 0, 0}), &NewUnit({2, 0, 0}), &NewUnit({4, 0, 0})};
    Step();
    auto& beam = Get<data::IPrefabFactory>().Get<LightningView>(&units[0]->ViewObject().Object());
    units[0]->AddLightningView(beam);
    for (const GameEntity* unit : units)
        beam.AddTarget(unit->FxContainer());
    // A chain of three targets needs two lines, one between each pair of neighbours.
    beam.CreateEffect();
    EXPECT_THAT(Scene::FindAll<LineRenderer>(), testing::SizeIs(2));

    // The five steps outlast the first lines. The next effect skips the destroyed middle unit and
    // joins the two that remain with one line.
    units[1]->SetDestructed();
    Step(5);
    EXPECT_THAT(Scene::FindAll<LineRenderer>(), testing::IsEmpty());
    beam.CreateEffect();
    EXPECT_THAT(Scene::FindAll<LineRenderer>(), testing::SizeIs(1));

    units[0]->SetDestructed();
    Step();
    // The beam went back to the pool with the unit that held it, so the factory hands out the same
    // object again, now without its old targets.
    EXPECT_EQ(&Get<data::IPrefabFactory>().Get<LightningView>(nullptr), &beam);
    EXPECT_EQ(beam.TargetsCount(), 0);
}

TEST_F(EntityViewsTest, AFlashStartsFromTheStatusColourAndReturnsToIt) {
    GameEntity& unit = NewUnit({});
    Step();
    ColorChanger& changer = unit.ColorChanger();
    const auto& model = changer.Object().RequireComponent<Renderer>();
    const Color blue{0, 0, 1, 1};
    const Curve pulse{{{0, 0}, {0.5f, 1}, {1, 0}}};
    // The same colour is set up twice and reset once, and must still be in force: one reset takes
    // back one setup.
    changer.SetupColor(blue);
    changer.SetupColor(blue);
    changer.ResetColor(blue);

    // The flash lasts two steps and the pulse peaks halfway, so the first step ends on pure white
    // and the second on the curve's zero, back at blue.
    changer.Setup(Color::White(), pulse, 2 * StepSeconds);
    Step();
    EXPECT_EQ(model.AddedColor(), Color::White());
    Step();
    EXPECT_EQ(model.AddedColor(), blue);
    EXPECT_FALSE(changer.IsChanging());

    // With no duration the flash is over after one step, and the status colour wins although this
    // curve never falls from 1.
    changer.Setup(Color::White(), Curve::Constant(1), 0);
    Step();
    EXPECT_EQ(model.AddedColor(), blue);
}

} // namespace
} // namespace battle
