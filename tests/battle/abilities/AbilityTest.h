#pragma once

#include "support/AbilityRow.h"
#include "support/BattleTest.h"

namespace tests {

/// The combat features of the fixed step on a bare field, without the unit features that would spawn and steer.
/// A champion stands at the origin; its attack area is 20 wide and reaches from there to a depth of 20.
class AbilityTest : public BattleTest {
protected:
    static constexpr float Health = 100;

    AbilityTest();

    /// These stand still, and are bound and inside their areas when the call returns.
    battle::GameEntity& NewEnemy(engine::Vector3 position);
    battle::GameEntity& NewCastle(engine::Vector3 position);

    /// Adds a row to the abilities table. The effect "hit" deals 10 damage.
    void Define(const AbilityRow& row);
    battle::GameEntity& Give(const battle::GameEntity& unit, const AbilityRow& row);

    static float DamageOf(const battle::GameEntity& unit) { return Health - unit.CurrentHp(); }
    int Count(battle::GameComponent component) const { return Game.GetGroup(component).Count(); }

    battle::GameEntity& Champion = NewEntityAt({}).SetChampion().SetAlly();

private:
    battle::GameEntity& NewUnit(const std::string& view, engine::Vector3 position);

    std::string _rows;
};

} // namespace tests
