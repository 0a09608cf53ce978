#pragma once

#include "battle/frame/stats/IStatsFactory.h"
#include "support/AbilityRow.h"
#include "support/BattleTest.h"

namespace tests {

/// The fixed step's combat and unit features in their real order, with the game's own unit views and small tables.
/// The castle's wall stands at a depth of -8.5, and no wave comes until a test starts a level.
class FightTest : public BattleTest {
protected:
    static constexpr float Health = 1000;

    /// All but the `Walker` stand still.
    enum Monster { Dummy = 1, Walker = 2, Boss = 3, Undead = 4, Ranger = 5 };
    enum Hero { Fighter = 1, FireMage = 2 };

    FightTest();

    /// These are bound to their views when the call returns.
    battle::GameEntity& Spawn(Monster monster, engine::Vector3 position = {0, 0, 5});
    battle::GameEntity& Hire(Hero hero = Fighter);

    void Define(const AbilityRow& row);
    battle::GameEntity& Give(const battle::GameEntity& unit, AbilityRow row);
    /// Hits the target once with the named effects and statuses, and waits until they have taken hold.
    void Strike(const battle::GameEntity& unit, const battle::GameEntity& target, const std::string& effects,
                const std::string& statuses = "");
    /// Strikes, and tells how much health that took.
    float DamageFrom(const battle::GameEntity& unit, const battle::GameEntity& target, const std::string& effects);

    void Wait(float seconds) { Step(static_cast<int>(seconds / StepSeconds)); }
    battle::Group All(const battle::Matcher& matcher) const { return Game.GetGroup(matcher); }
    int Count(const battle::Matcher& matcher) const { return All(matcher).Count(); }
    battle::GameEntity& Castle() const { return *All(battle::GameMatcher::Castle).GetEntities().at(0); }

private:
    void FillTables();

    std::string _abilityRows;
    int _givenCount = 0;
};

} // namespace tests
