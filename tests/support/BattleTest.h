#pragma once

#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/Feature.h"
#include "framework/di/DiWrapper.h"
#include "support/AbilityRow.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace battle {
class BattleLoopState;
}

namespace tests {

/// A running battle: the game's own battle loop with both of its roots, on a bare field and with small tables. Only
/// the card window and the states that follow a battle are left out. No wave comes until a test starts a level.
///
/// The castle's wall stands at a depth of -8.5, and the champions' attack area is 16 wide.
class BattleTest : public EngineTest {
protected:
    /// Exact in binary, so that sums of steps are too.
    static constexpr float StepSeconds = 0.125f;
    static constexpr float Health = 1000;

    /// All but the `Walker` stand still.
    enum Monster { Dummy = 1, Walker = 2, Boss = 3, Undead = 4, Ranger = 5 };
    enum Hero { Fighter = 1, FireMage = 2 };

    BattleTest();
    ~BattleTest() override;

    template <class Service>
    static Service& Get() {
        return framework::DiWrapper::Resolver().Get<Service>();
    }

    template <class Table>
    static void Fill(std::string_view rows) {
        FillTable(Get<Table>(), rows);
    }

    /// For tests of what happens between battles; the first one is started for them.
    void StartBattle();
    void EndBattle();

    /// Each is one fixed step, its physics pass and one frame.
    void Step(int count = 1);
    void Wait(float seconds) { Step(static_cast<int>(seconds / StepSeconds)); }

    // Whole units with the game's own views, which are bound when the call returns.
    battle::GameEntity& Spawn(Monster monster, engine::Vector3 position = {0, 0, 5});
    battle::GameEntity& Hire(Hero hero = Fighter);

    // Entities that have only what a test adds to them.
    static battle::GameEntity& NewEntity() { return battle::CreateGameEntity::Empty(); }
    static battle::GameEntity& NewEntityAt(engine::Vector3 position);
    /// A champion at the origin, without stats or a view.
    static battle::GameEntity& NewCaster() { return NewEntityAt({}).SetChampion().SetAlly(); }
    /// An enemy of radius 0.25 that only takes hits. It is inside its areas when the call returns.
    battle::GameEntity& NewEnemy(engine::Vector3 position);

    /// Adds a row to the abilities table. The effect "hit" deals 10 damage.
    void Define(const AbilityRow& row);
    /// Defines the ability under a name of its own, and gives it to the unit.
    battle::GameEntity& Give(const battle::GameEntity& unit, AbilityRow row);
    /// Hits the target once with the named effects and statuses, and waits until they have taken hold.
    void Strike(const battle::GameEntity& unit, const battle::GameEntity& target, const std::string& effects,
                const std::string& statuses = "");
    /// Strikes, and tells how much health that took.
    float DamageFrom(const battle::GameEntity& unit, const battle::GameEntity& target, const std::string& effects);
    static float DamageOf(const battle::GameEntity& unit) { return unit.MaxHp() - unit.CurrentHp(); }

    bool Exists(int id) const { return Game.GetEntityWithId(id) != nullptr; }
    battle::Group All(const battle::Matcher& matcher) const { return Game.GetGroup(matcher); }
    int Count(const battle::Matcher& matcher) const { return All(matcher).Count(); }
    battle::GameEntity& Single(const battle::Matcher& matcher) const;
    battle::GameEntity& Castle() const { return Single(battle::GameMatcher::Castle); }

    battle::GameContext& Game = battle::Contexts::SharedInstance().Game;

private:
    void FillTables();

    std::shared_ptr<battle::BattleLoopState> _loop;
    engine::Subscription _fixedPass;
    engine::Subscription _framePass;
    std::string _abilityRows;
    int _givenCount = 0;
};

} // namespace tests
