/*
 * Checks the entity context of the battle: entities and their components, the groups that matchers
 * select, the indices by key, and the systems that react to changes or run at intervals. A change
 * to an entity moves it in or out of groups and indices at once, and observers and reactive
 * systems hear of it from there. Most tests compare ids in order, because the order in which
 * entities join a group is part of what callers rely on. The context is shared, so observers
 * registered by a test must be removed by it.
 */
#include "battle/frame/stats/Stats.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/model/Feature.h"
#include "data/ids/IdentifierService.h"
#include "framework/time/EngineTimeService.h"
#include "support/EngineTest.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An empty world, in which the first id is 2.
class GameContextTest : public tests::EngineTest {
protected:
    // Every test counts ids from the start again, so the literal ids below follow from the order
    // of creation alone.
    GameContextTest() { Hooks::Set<data::IIdentifierService>(_ids); }

    // The entity already carries an Id component, and each call uses up the next number: 2, then
    // 3, then 4.
    static GameEntity& NewEntity() { return CreateGameEntity::Empty(); }

    GameContext& Game = Contexts::SharedInstance().Game;

private:
    data::IdentifierService _ids;
};

std::vector<int> IdsOf(const Group& group) {
    std::vector<int> ids;
    for (const GameEntity& entity : group)
        ids.push_back(entity.Id());
    return ids;
}

// A component added or removed anywhere changes the count, and one inserted before a pinned name
// also shifts its index.
TEST_F(GameContextTest, ComponentsKeepTheirIndices) {
    const auto names = GameComponentsLookup::ComponentNames();
    ASSERT_EQ(names.size(), 406u);
    for (const auto& [index, name] :
         {std::pair{0, "Id"}, {146, "Armament"}, {294, "Enemy"}, {405, "ViewWorldRotation"}})
        EXPECT_EQ(names[index], name);
}

TEST_F(GameContextTest, MisuseThrowsAndNamesTheEntity) {
    GameEntity& enemy = NewEntity().SetEnemy().AddSpeed(1);
    EXPECT_EQ(enemy.ToString(), "Enemy Id:2(Id, Enemy, Speed)(*1)");
    EXPECT_FAILS_WITH(enemy.CurrentHp(), "'CurrentHp' of Enemy Id:2");
    EXPECT_FAILS_WITH(enemy.RemoveCurrentHp(), "it has none");
    EXPECT_FAILS_WITH(enemy.AddSpeed(2), "already has one");
    // A refused Add leaves the old value in place.
    EXPECT_EQ(enemy.Speed(), 1);
    EXPECT_FAILS_WITH(enemy.SetFlag(GameMatcher::Speed), "not a flag");
    EXPECT_FAILS_WITH(enemy.Release(this), "not retained");

    // After Destroy the object can still be printed, but writing to it or destroying it again
    // throws.
    enemy.Destroy();
    EXPECT_EQ(enemy.ToString(), "No components");
    EXPECT_FAILS_WITH(enemy.ReplaceSpeed(2), "destroyed");
    EXPECT_FAILS_WITH(enemy.SetDead(), "destroyed");
    EXPECT_FAILS_WITH(enemy.Destroy(), "already destroyed");
}

// With a kind and an id the name reads like "Ability Id:2". Without a kind it is the class of the
// first component, here Id.
TEST_F(GameContextTest, AnEntityIsNamedByItsKindOrElseByTheClassOfItsFirstComponent) {
    GameEntity& ability = NewEntity().SetAbility().SetAbilityCast();
    EXPECT_EQ(ability.EntityName(), fmt::format("Ability Id:{0}", ability.Id()));
    EXPECT_EQ(NewEntity().AddSelfDestructTimer(1).ToString(), "Id(Id, SelfDestructTimer)(*1)");

    // Alone, even a kind is only its class, and some classes are not called like their component.
    EXPECT_EQ(NewEntity().RemoveId().SetEnemy().ToString(), "Enemy(Enemy)(*1)");
    EXPECT_EQ(NewEntity().RemoveId().AddPhysicObject(VirtualPhysicObject::At({})).ToString(),
              "PhysicObjectComponent(PhysicObject)(*1)");
}

TEST_F(GameContextTest, AnObjectIsReusedOnlyOnceReleasedAndComesBackEmpty) {
    const auto stats = std::make_shared<EnemyStats>();
    GameEntity& first = NewEntity().AddEnemyStats(stats).AddTargetBuffer({1, 2});
    // The extra owner keeps the object out of reuse after Destroy, as the different address of the
    // next entity shows.
    first.Retain(this);
    first.Destroy();
    // Component values are dropped on Destroy itself, even while the object is still retained. The
    // remaining reference is the local one.
    EXPECT_EQ(stats.use_count(), 1);
    EXPECT_NE(&NewEntity(), &first);

    first.Release(this);
    GameEntity& reused = NewEntity();
    EXPECT_EQ(&reused, &first);
    // Same object, new identity: ids 2 and 3 were used before, so this is 4.
    EXPECT_EQ(reused.Id(), 4);
    EXPECT_FALSE(reused.HasEnemyStats());
    // Adding an empty buffer must give an empty one, not the 1 and 2 that the object held in its
    // former life.
    EXPECT_THAT(reused.AddTargetBuffer({}).TargetBuffer(), IsEmpty());
}

TEST_F(GameContextTest, GroupsKeepTheOrderOfJoining) {
    GameEntity& a = NewEntity().AddSpeed(1).SetMelee();
    const Group group = Game.GetGroup(GameMatcher::AllOf(GameMatcher::Speed)
                                          .AnyOf(GameMatcher::Melee, GameMatcher::Ranged)
                                          .NoneOf(GameMatcher::Dead));
    GameEntity& b = NewEntity().AddSpeed(1).SetRanged();
    NewEntity().SetMelee().AddSpeed(1);
    NewEntity().AddSpeed(1);

    // Ranged is set before Melee is cleared, so the entity matches throughout and keeps its first
    // place. In the opposite order it would leave and rejoin at the end.
    a.ReplaceSpeed(2).SetRanged().SetMelee(false);
    EXPECT_THAT(IdsOf(group), ElementsAre(2, 3, 4));
    // Dying takes it out of the group, and coming back puts it last: 2, 3, 4 becomes 3, 4, 2.
    a.SetDead().SetDead(false);
    EXPECT_THAT(IdsOf(group), ElementsAre(3, 4, 2));
    b.SetRanged(false);
    EXPECT_THAT(IdsOf(group), ElementsAre(4, 2));
}

TEST_F(GameContextTest, AGroupMadeLateHearsOfChangesThatOthersMadeBefore) {
    // Entities with the same components share what a change does to them, so these changes are known before the
    // groups are made.
    GameEntity& first = NewEntity().AddSpeed(1).SetGrounded();
    // Sets and clears the flag, so both directions of this change have happened before any group
    // asks about them.
    GameEntity& second = NewEntity().AddSpeed(1).SetGrounded().SetGrounded(false);
    const Group grounded =
        Game.GetGroup(GameMatcher::AllOf(GameMatcher::Speed, GameMatcher::Grounded).NoneOf(GameMatcher::Dead));
    // Requiring and accepting the same component must not make two entries.
    const Group twice = Game.GetGroup(GameMatcher::AllOf(GameMatcher::Grounded).AnyOf(GameMatcher::Grounded));
    EXPECT_THAT(IdsOf(grounded), ElementsAre(2));

    // The third joins before the second, which gives 2, 4, 3. Death then removes 2 from the first
    // group alone, since the other does not exclude the dead.
    GameEntity& third = NewEntity().AddSpeed(1).SetGrounded();
    second.SetGrounded();
    first.SetDead();
    EXPECT_THAT(IdsOf(grounded), ElementsAre(4, 3));
    EXPECT_THAT(IdsOf(twice), ElementsAre(2, 4, 3));

    third.Destroy();
    first.SetGrounded(false);
    EXPECT_THAT(IdsOf(grounded), ElementsAre(3));
    EXPECT_THAT(IdsOf(twice), ElementsAre(3));
}

TEST_F(GameContextTest, AnObserverThatMakesAGroupIsRefused) {
    // A new group would pull the change under way out from under the context.
    struct GroupMaker final : engine::ecs::IGroupObserver {
        explicit GroupMaker(GameContext& game) : Game(game) {}
        void OnEntered(engine::ecs::Entity&) override { Game.GetGroup(GameMatcher::AllOf(GameMatcher::Dead)); }
        void OnLeft(engine::ecs::Entity&) override {}
        void OnUpdated(engine::ecs::Entity&) override {}
        GameContext& Game;
    } maker(Game);
    // The same matcher serves to register and to remove the observer, which has to be gone before
    // its local object is.
    const auto speedy = GameMatcher::AllOf(GameMatcher::Speed);
    Game.Observe(speedy, maker);
    EXPECT_FAILS_WITH(NewEntity().AddSpeed(1), "while observers hear of a change");
    Game.StopObserving(speedy, maker);
    NewEntity().AddSpeed(1);
    // Both entities count: the one whose change ended in the exception has kept its Speed.
    EXPECT_EQ(Game.GetGroup(speedy).Count(), 2);
}

TEST_F(GameContextTest, ObserversHearOfAChangeByHowTheirGroupsMentionIt) {
    // First the groups that require the component, then those that accept it, then those that exclude it.
    struct Hearing final : engine::ecs::IGroupObserver {
        Hearing(std::string name, std::vector<std::string>& heard) : Name(std::move(name)), Heard(heard) {}
        void OnEntered(engine::ecs::Entity&) override { Heard.push_back(Name + " entered"); }
        void OnLeft(engine::ecs::Entity&) override { Heard.push_back(Name + " left"); }
        void OnUpdated(engine::ecs::Entity&) override {}
        std::string Name;
        std::vector<std::string>& Heard;
    };
    std::vector<std::string> heard;
    // The matchers are registered in the reverse of the order expected below, so the result cannot
    // come from the order of registration.
    const Matcher matchers[] = {GameMatcher::AllOf(GameMatcher::Enemy).NoneOf(GameMatcher::Speed),
                                GameMatcher::AllOf(GameMatcher::Enemy).AnyOf(GameMatcher::Ranged, GameMatcher::Speed),
                                GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Speed)};
    Hearing hearings[] = {{"slow", heard}, {"either", heard}, {"fast", heard}};
    for (int i = 0; i < 3; ++i)
        Game.Observe(matchers[i], hearings[i]);

    GameEntity& enemy = NewEntity().SetEnemy();
    // Becoming an enemy already brought the first observer an entry, which is not part of the
    // change under test.
    heard.clear();
    enemy.AddSpeed(1);
    // Nobody is Ranged here, so the second group depends on Speed alone. Gaining and losing Speed
    // are told in the same order of groups.
    EXPECT_THAT(heard, ElementsAre("fast entered", "either entered", "slow left"));
    heard.clear();
    enemy.RemoveSpeed();
    EXPECT_THAT(heard, ElementsAre("fast left", "either left", "slow entered"));
    for (int i = 0; i < 3; ++i)
        Game.StopObserving(matchers[i], hearings[i]);
}

TEST_F(GameContextTest, ALoopSurvivesAnyChangeToItsGroup) {
    const Group enemies = Game.GetGroup(GameMatcher::Enemy);
    for (int i = 0; i < 4; ++i)
        NewEntity().SetEnemy();

    std::vector<int> visited;
    for (GameEntity& enemy : enemies) {
        visited.push_back(enemy.Id());
        if (enemy.Id() != 2)
            continue;
        // The loop loses the entity it stands on and one still ahead of it, ids 2 and 4.
        enemy.Destroy();
        Game.GetEntityWithId(4)->Destroy();
        // A hundred entities join and all but the first, id 6, leave at once. This would upset a
        // loop that relied on the group's storage staying where it is.
        for (int i = 0; i < 100; ++i)
            NewEntity().SetEnemy().SetEnemy(i == 0);
        EXPECT_THAT(IdsOf(enemies), ElementsAre(3, 5, 6));
    }
    // Id 4 was destroyed before its turn, and 6 joined after the loop had begun, so neither is
    // visited.
    EXPECT_THAT(visited, ElementsAre(2, 3, 5));
    EXPECT_THAT(IdsOf(enemies), ElementsAre(3, 5, 6));
}

TEST_F(GameContextTest, IndicesFollowTheirKeys) {
    const auto addChange = [](Stats stat) { return &NewEntity().AddStatsChange(stat).AddTargetId(7).SetMaxStats(); };
    GameEntity* first = addChange(Stats::Speed);
    GameEntity* second = addChange(Stats::Speed);
    addChange(Stats::MaxHp);

    // Replacing a key by the same value must neither enter the entity twice nor move it behind the
    // second one.
    first->ReplaceTargetId(7);
    EXPECT_THAT(IdsOf(Game.MaxTargetStatChanges(Stats::Speed, 7)), ElementsAre(2, 3));
    EXPECT_TRUE(Game.AdditiveTargetStatChanges(Stats::Speed, 7).IsEmpty());

    // Two ways out of an index entry: the first gets another key, and the second loses the flag
    // that the index requires.
    first->ReplaceTargetId(-1);
    second->SetMaxStats(false);
    EXPECT_TRUE(Game.MaxTargetStatChanges(Stats::Speed, 7).IsEmpty());
    EXPECT_THAT(IdsOf(Game.MaxTargetStatChanges(Stats::Speed, -1)), ElementsAre(2));

    // The id is still taken by the first entity. Once that is destroyed the lookup gives null, so
    // the refused entity has not claimed the id either.
    EXPECT_FAILS_WITH(Game.CreateEntity().AddId(2), "already has an entity");
    first->Destroy();
    EXPECT_EQ(Game.GetEntityWithId(2), nullptr);
}

TEST_F(GameContextTest, AnIndexCanBeEmptiedAndRefilledWhileItIsWalked) {
    NewEntity().AddProducerId(1);
    NewEntity().AddProducerId(1);
    int visited = 0;
    for (GameEntity& product : Game.GetEntitiesWithProducerId(1)) {
        // Each pass takes the current entity out of the entry being walked and adds two new keys
        // to the index, 101 and 201 in the first pass. Both original entities must still be
        // visited.
        product.ReplaceProducerId(100 + ++visited);
        NewEntity().AddProducerId(200 + visited);
    }
    EXPECT_EQ(visited, 2);
    EXPECT_THAT(IdsOf(Game.GetEntitiesWithProducerId(102)), ElementsAre(3));
}

class Recorder final : public ReactiveSystem {
public:
    Recorder(GameContext& game, const ecs::Trigger& trigger) : ReactiveSystem(game, trigger) {}

    /// The creation indices of what it reacts to now.
    std::vector<int> Run() {
        // The cast is needed because the Execute declared below hides the one without arguments.
        // Emptying the list on return makes each result cover one run.
        static_cast<IExecuteSystem&>(*this).Execute();
        return std::exchange(_seen, {});
    }

private:
    // Asked when the system runs, not when the change happens, so an entity that died in between
    // is left out.
    bool Filter(const GameEntity& entity) const override { return !entity.IsDead(); }
    void Execute(const std::vector<GameEntity*>& entities) override {
        // Creation indices start at 0 and outlast the components, so a destroyed entity can still
        // be told by its index when its Id is gone.
        for (const GameEntity* entity : entities)
            _seen.push_back(entity->CreationIndex());
    }

    std::vector<int> _seen;
};

TEST_F(GameContextTest, ReactiveSystemsCollectEachEntityOnce) {
    const Matcher fast = GameMatcher::Speed;
    Recorder added(Game, fast.Added());
    Recorder removed(Game, fast.Removed());

    // Added and then replaced, yet collected once. The second entity is collected too, but is dead
    // by the time of the run.
    GameEntity& first = NewEntity().AddSpeed(1).ReplaceSpeed(2);
    NewEntity().AddSpeed(1).SetDead();
    EXPECT_THAT(added.Run(), ElementsAre(0));
    EXPECT_THAT(added.Run(), IsEmpty());
    // Drops whatever was collected so far, so that the run after Destroy reports the destruction
    // alone.
    removed.Clear();

    // Replacing a value by an equal one still counts as a change.
    first.ReplaceSpeed(2);
    EXPECT_THAT(added.Run(), ElementsAre(0));
    removed.Clear();

    first.Destroy();
    // The collecting system retains the destroyed entity until its run, so the object is not
    // reused before then. Afterwards the count is back to 0.
    EXPECT_NE(&NewEntity(), &first);
    EXPECT_THAT(removed.Run(), ElementsAre(0));
    EXPECT_EQ(first.RetainCount(), 0);

    added.Deactivate();
    NewEntity().AddSpeed(1);
    EXPECT_THAT(added.Run(), IsEmpty());
}

class IntervalCounter final : public TimerExecuteSystem {
public:
    explicit IntervalCounter(ITimeService& time) : TimerExecuteSystem(0.5f, time) {}
    int Runs = 0;

private:
    void ExecuteOnInterval() override { ++Runs; }
};

TEST_F(GameContextTest, AnIntervalSystemIsDelayedByItsOvershoot) {
    // No other frame follows, so each Execute sees the same 0.125 s, a value that floats hold
    // exactly.
    TheEngine.RunFrame(0.125f);
    framework::EngineTimeService time;
    IntervalCounter system(time);
    std::vector<int> ticks;
    for (int tick = 1; tick <= 14; ++tick) {
        system.Execute();
        if (std::exchange(system.Runs, 0) > 0)
            ticks.push_back(tick);
    }
    // The first tick is 0.125 s past due, and that is added to the wait: 0.5 + 0.125 = 0.625 s, or
    // five ticks, to tick 6. From there it fires on time, every four ticks.
    EXPECT_THAT(ticks, ElementsAre(1, 6, 10, 14));
}

} // namespace
} // namespace battle
