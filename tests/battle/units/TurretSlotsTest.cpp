/*
 * Checks that the row of turret slots mirrors the saved progress, both at Init and when the squad
 * window reports a change. Each test edits the saved turrets first, then hands the scene's slots
 * to the collection service and reads the outcome from the slots or from the battle's entities.
 * The slots are real components cloned from a small template, while the squad window is a stub
 * whose event the test fires by hand.
 */
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Resources.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "support/BattleTest.h"
#include "support/FakeProgress.h"

namespace tests {
namespace {

using namespace battle;

class NoSquadWindow final : public meta::ISquadWindowService {
    void Show(meta::UnitType) override {}
    bool HasChampionToUpgrade() const override { return false; }
};

class TurretSlotsTest : public BattleTest {
protected:
    TurretSlotsTest() {
        Resources::MountText("Slot.xml", R"(<TowerSlot>
            <ButtonListener bind="_button"/>
            <Label bind="_lockedText _lockedState"/>
            <Object bind="_floor"/>
        </TowerSlot>)");
        for (int i = 0; i < 4; ++i)
            Slots.emplace_back(Resources::LoadTemplate("Slot").Clone(nullptr).RequireComponent<TowerSlot>());
    }

    FakeProgress Progress;
    meta::SlotsConfig Config = MakeTable<meta::SlotsConfig>(R"(
        Turret | 1 | MinBattleLevel:1
        Turret | 2 | MinBattleLevel:1
        Turret | 3 | MinBattleLevel:5
        Turret | 4 | MinBattleLevel:9)");
    NoSquadWindow Squad;
    services::TurretSaveData& Saved = Get<services::ISaveLoadService>().Progress().Turrets;
    std::vector<Ref<TowerSlot>>& Slots = Get<BattlefieldService>().Current().TowerSlots;
    // Members are built in the order they are declared, so Config and Squad must stay above Row,
    // which is built from both.
    TurretSlotCollectionService Row{Config, Get<data::IPrefabFactory>(), Get<services::ISaveLoadService>(),
                                    Get<TurretsConfig>(), Squad};
};

TEST_F(TurretSlotsTest, SavedTurretsStandInTheirSlotsAndFightAtTheirLevel) {
    Saved.AddNew(1);
    Saved.UpgradeLevel(1);
    Saved.PlaceUnitInSlot(1, 1);
    Row.Init(Slots);
    EXPECT_EQ(Row.GetFreeSlotId(), 0);
    // Index 2 opens at battle level 5 and is shown locked, while index 3, which opens at level 9,
    // stays hidden.
    EXPECT_TRUE(Slots[2]->IsLocked() && Slots[2]->Object().IsActiveSelf());
    EXPECT_FALSE(Slots[3]->Object().IsActiveSelf());

    // The battle is restarted so that it begins with the slot already filled.
    EndBattle();
    StartBattle();
    ASSERT_EQ(Count(GameMatcher::Turret), 1);
    EXPECT_EQ(Row.GetEntityOfUnit(1)->UnitLevel(), 2);
    const GameEntity& enemy = Spawn(Dummy);
    Wait(0.75f);
    EXPECT_EQ(enemy.CurrentHp(), 990);
}

TEST_F(TurretSlotsTest, TheSlotsFollowTheSquadWindow) {
    Saved.PlaceUnitInSlot(0, 1);
    Row.Init(Slots);
    Saved.ClearSlot(0);
    Saved.PlaceUnitInSlot(1, 1);
    // The save must already hold the new places when the event fires, because the slots are filled
    // anew from it.
    Squad.EntityPlacedInSlot.Invoke();
    EXPECT_FALSE(Slots[0]->HasEntity());
    EXPECT_EQ(Slots[1]->EntityId(), 1);
}

} // namespace
} // namespace tests
