/*
 * Drives the squad, unit info, promotion and new unit windows of the booted game and compares what
 * they show with the player's progress. The fixture prepares the configs, boots and sets the
 * battle level, and the tests then grant gold or souls, tap through windows and read the state
 * back. Waiting for a window by name between taps matters, since a tap goes to whatever is on
 * screen at that moment. The last test needs no game and checks the order of units in a list on
 * its own.
 */
#include "data/resources/ResourceService.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "meta/collection/celebration/NewUnitWindow.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/squad/ISquadWindowService.h"
#include "meta/collection/squad/SquadTabPresenters.h"
#include "meta/collection/units/Buyers.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"
#include "ui/popups/PushWindowService.h"

namespace tests {
namespace {

using namespace meta;
using data::ResourceType;
using playtest::Player;

/// The real game with champions 1 to 3 in the squad, a fourth slot open, and no tutorial in the way.
class CollectionTest : public GameTest {
protected:
    static constexpr int Newcomer = 4;

    CollectionTest() {
        // The table has its heading and no rows, which leaves the game without tutorials. It must
        // be written and mounted before Boot so that the game starts with it.
        WriteFile("assets/Configs/TutorialsConfig.tsv", "Id");
        Resources::Mount(Folder / "assets");
        Boot();
        Progress().Battles.BattleLevel = 3;
    }

    // Builds the data anew at each call, so a test sees changes by calling it again and not by
    // keeping an old result.
    static UnitInfoData Champion(int id) { return Get<UnitInfoDataService>().ToUnitInfoData(UnitType::Champion, id); }
    static int Gold() { return Get<data::ResourceService>().GetAmount(ResourceType::Gold); }
    static void SetGold(int amount) {
        // Gold is set by adding the difference, which is negative when the player has too much:
        // going from 300 to 100 adds -200.
        Get<data::ResourceService>().AddResource(ResourceType::Gold, amount - Gold(), services::SaveReason::BuyUnit);
    }

    void Until(const std::string& window) { playtest::WaitForWindow(ThePlayer, window, 10); }
    void ShowInfo(UnitType unitType, int id) {
        Get<IUnitInfoWindowService>().Show(Get<UnitInfoDataService>().ToUnitInfoData(unitType, id));
        Until("UnitInfoWindow");
    }
};

TEST_F(CollectionTest, EveryUnitHasItsTextsPicturesAndADamageOrHealthThatGrows) {
    for (const UnitType type : {UnitType::Champion, UnitType::Turret, UnitType::BattleSkill}) {
        for (const int id : Get<UnitInfoDataService>().GetAllUnitIds(type)) {
            SCOPED_TRACE(fmt::format("{0} {1}", type, id));
            const UnitInfoData unit = Get<UnitInfoDataService>().ToUnitInfoData(type, id);
            // The values are compared without rounding, so the second level has to be strictly
            // better than the first for each unit.
            const auto mainValueAt = [&](int level) {
                return Get<CharacteristicsService>().GetCharacteristics(unit, level).at(0).MainValue;
            };
            EXPECT_GT(mainValueAt(1), 0);
            EXPECT_GT(mainValueAt(2), mainValueAt(1));

            ShowInfo(type, id);
            EXPECT_FALSE(Player::Sees("#"));
        }
    }
}

TEST_F(CollectionTest, WhatCannotBePaidForChangesNothingAndSaysSo) {
    const int cost = Get<ChampionBuyer>().GetUpgradeCost(1, 1);
    // Gold and souls are each short by exactly one, the closest the player can come without being
    // able to pay.
    SetGold(cost - 1);
    Get<ChampionService>().AddSouls(1, Champion(1).SoulsProgressData.Next - 1);
    ShowInfo(UnitType::Champion, 1);

    for (const char* button : {"LevelUpButton", "PromoteButton"}) {
        ThePlayer.Tap(button);
        Until("InsufficientResourceWindow");
        // The path names the window, because the unit window behind it has a CloseButton too.
        ThePlayer.Tap("InsufficientResourceWindow/CloseButton");
        Until("UnitInfoWindow");
    }
    EXPECT_EQ(Gold(), cost - 1);
    EXPECT_EQ(Champion(1).Level, 1);
    EXPECT_EQ(Champion(1).Rarity, Get<ChampionService>().GetBaseRarity(1));
    EXPECT_FALSE(Get<ISquadWindowService>().HasChampionToUpgrade());

    // Having exactly the price is enough, and paying it leaves 0. Together with the refusal at one
    // gold less, this fixes the limit from both sides.
    SetGold(cost);
    EXPECT_TRUE(Get<ISquadWindowService>().HasChampionToUpgrade());
    ThePlayer.Tap("LevelUpButton");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Champion(1).Level, 2);
}

TEST_F(CollectionTest, ThePromotionToTheTopRarityKeepsTheSpareSoulsAndIsTheLast) {
    Progress().Champions.SetRarity_Cheat(1, UnitRarity::Mythic);
    // The need for souls is read after the rarity is set, so it is the price of the step from
    // Mythic. Five more than that are added and must be left over at the end.
    Get<ChampionService>().AddSouls(1, Champion(1).SoulsProgressData.Next + 5);
    ShowInfo(UnitType::Champion, 1);
    // Worked out before the promotion for the rarity to come, so the window's number is checked
    // against a value it did not supply.
    const float newDamage = Get<CharacteristicsService>()
                                .GetCharacteristics(UnitType::Champion, 1, 1, UnitRarity::MythicPlus)
                                .at(0)
                                .MainValue;

    ThePlayer.Tap("PromoteButton");
    // Lets the window open but not finish its animation, so that the next tap falls into it.
    ThePlayer.Wait(0.3f);
    ThePlayer.TapAt({10, 10});
    EXPECT_EQ(playtest::TopWindowName(), "RarityUpgradeWindow") << "the first tap only skips the animation";
    EXPECT_EQ(Player::Find("RarityUpgradeWindow/ValueText").at(0)->RequireComponent<Label>().Text(),
              std::to_string(math::RoundToInt(newDamage)));
    ThePlayer.TapAt({10, 10});
    Until("UnitInfoWindow");

    EXPECT_EQ(Champion(1).Rarity, UnitRarity::MythicPlus);
    EXPECT_EQ(Progress().Champions.Souls().at(1), 5);
    EXPECT_TRUE(Player::Find("PromoteButton").empty());
}

TEST_F(CollectionTest, AUnitIsJustAddedOnlyWhenAllItsSoulsCameWithTheRewards) {
    const data::RewardList rewards{
        {10, data::ChampionReward{Newcomer}}, {5, data::ChampionReward{Newcomer}}, {2, data::ChampionReward{1}}};
    const auto& units = Get<UnitInfoDataService>();
    // 15 is the sum of the two rewards, 10 and 5, for the same champion. Comparing with the first
    // reward alone would fail here.
    Get<ChampionService>().AddSouls(Newcomer, 15);
    Get<ChampionService>().AddSouls(1, 2);

    EXPECT_TRUE(units.IsJustAddedCard(rewards[0], rewards));
    EXPECT_FALSE(units.IsJustAddedCard(rewards[2], rewards)) << "a default champion";
    // With 18 souls against 15 from the rewards, 3 must have been there before, so the champion is
    // no longer new.
    Get<ChampionService>().AddSouls(Newcomer, 3);
    EXPECT_FALSE(units.IsJustAddedCard(rewards[0], rewards));
    // Gold is not a unit, and asking for its unit data is an error.
    EXPECT_ANY_THROW(units.ToUnitInfoData(data::RewardData{1, data::ResourceReward{ResourceType::Gold}}));
}

TEST_F(CollectionTest, GrantingTheDefaultsNeverPutsAChampionInTwoSlots) {
    Progress().Battles.BattleLevel = 1;
    Progress().Champions.ClearSlot(0);
    Progress().Champions.ClearSlot(1);
    // Champion 1 now stands in slot 3 while slot 0 is empty. Granting the defaults has to bring it
    // back to slot 0 and clear slot 3, not place it a second time.
    Progress().Champions.PlaceUnitInSlot(3, 1);

    Get<ChampionService>().TryInitDefaultChampions();

    EXPECT_EQ(Progress().Champions.GetUnitInSlot(0), 1);
    EXPECT_EQ(Progress().Champions.GetUnitInSlot(3), std::nullopt);
}

// The units are taken by value on purpose: the coroutine goes on after the caller's temporary list
// is gone, and a reference to it would dangle. The window is a reference and has to outlive the
// task.
Task<> ShowInTurn(INewUnitWindowService& window, std::vector<UnitInfoData> units) {
    for (const UnitInfoData& unit : units)
        co_await window.ShowAsync(unit);
}

TEST_F(CollectionTest, NewUnitsCanFollowOneAnotherAndPopUpsWaitForTheLast) {
    SetGold(0);
    const Task<> shown = ShowInTurn(Get<INewUnitWindowService>(), {Champion(1), Champion(2)});
    Until("NewUnitWindow");
    ThePlayer.TapAt({10, 10});
    Until("NewUnitWindow");
    EXPECT_TRUE(Player::Sees("Cinder"));
    EXPECT_FALSE(shown.IsDone());
    // Pop-ups stay blocked while one new unit gives way to the next, so nothing can slip in
    // between the two windows.
    EXPECT_TRUE(Get<ui::PushWindowService>().HasPushBlockers());

    // From here the player is not led on to the bank.
    ThePlayer.Tap("NewUnitWindow/CardButton");
    // There is no gold yet, so the tap changes nothing. Elsewhere the same button opens the window
    // about missing resources, but here the info window must stay on top.
    ThePlayer.Tap("LevelUpButton");
    EXPECT_EQ(playtest::TopWindowName(), "UnitInfoWindow");
    SetGold(100'000);
    ThePlayer.Tap("LevelUpButton");
    ThePlayer.Tap("UnitInfoWindow/CloseButton");
    Until("NewUnitWindow");
    // The window that was waiting behind the info window has to show the level gained meanwhile.
    EXPECT_TRUE(Player::Sees("Lvl 2"));

    ThePlayer.TapAt({10, 10});
    ThePlayer.Wait(0.5f);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(Get<ui::PushWindowService>().HasPushBlockers());
}

// The marks of a card (in the squad, can be upgraded) sit on its frame and its corner, clear of the portrait.
TEST_F(CollectionTest, ACardsMarksLeaveItsPortraitClear) {
    // Enough gold to make both cards upgradable, without which their UpgradeMark would not be
    // active.
    SetGold(100'000);
    for (const Vector2& size : {Vector2(1080, 1920), Vector2(1080, 2340)}) {
        // The size is set before the window is shown, so it is laid out for that screen from the
        // start.
        Screen::SetSize(size);
        Get<ISquadWindowService>().Show(UnitType::Champion);
        Until("SquadWindow");
        ThePlayer.Wait(1);
        int marks = 0;
        for (const char* cardName : {"SquadCard_Champion_1", "SquadCard_Champion_2"}) {
            const std::vector<SceneObject*> found = Player::Find(cardName);
            ASSERT_EQ(found.size(), 1u) << cardName;
            const SceneObject* card = found.front();
            const Rect portrait = card->FindDescendant("Portrait")->WorldRect();
            for (const char* name : {"SquadMark", "UpgradeMark"}) {
                const SceneObject* mark = card->FindDescendant(name);
                ASSERT_TRUE(mark && mark->IsActiveInHierarchy()) << name;
                ++marks;
                const Rect drawn = mark->WorldRect();
                // Width and height of the shared area are cut off at zero. Without that, two
                // negative sides of rectangles that lie apart would multiply to a positive area. A
                // 40 by 40 mark that reaches 10 by 10 into the portrait shares 100, below the
                // limit of 240.
                const Vector2 overlap =
                    glm::max(glm::min(drawn.Max, portrait.Max) - glm::max(drawn.Min, portrait.Min), Vector2(0));
                // A corner mark may rest on the portrait's corner, but not reach in toward the face.
                EXPECT_LE(overlap.x * overlap.y, 0.15f * drawn.Size().x * drawn.Size().y)
                    << card->Name() << " " << name << " at " << size.y;
            }
        }
        // Two cards with two marks each.
        EXPECT_EQ(marks, 4);
        ThePlayer.Tap("SquadWindow/CloseButton");
        ThePlayer.Wait(1);
    }
}

TEST_F(CollectionTest, LockedPlacesSayWhyAndADroppedChoicePlacesNothing) {
    Progress().Champions.AddNew(Newcomer, UnitRarity::Common);
    Get<ISquadWindowService>().Show(UnitType::Champion);
    Until("SquadWindow");

    ThePlayer.Tap("BattleSkillTab");
    EXPECT_TRUE(Player::Sees("to unlock"));

    ThePlayer.Tap("SquadSlot_3");
    ThePlayer.Tap("SquadSlot_3");
    ThePlayer.Tap("SquadCard_Champion_4");
    ThePlayer.Tap("Select");
    ThePlayer.Tap("SquadSlot_4");
    ThePlayer.Tap("Cancel");
    // This slot is taken, so the tap opens its champion's window. If the cancelled choice were
    // still held, the newcomer would be placed here instead.
    ThePlayer.Tap("SquadSlot_0");
    Until("UnitInfoWindow");
    EXPECT_FALSE(Progress().Champions.IsUnitInAnySlot(Newcomer));
}

TEST(UnitsComparerTest, EachKeyDecidesOnlyATieOfThoseBefore) {
    using enum battle::EffectGroup;
    // Sorts the two groups by their enum values, so the test does not depend on which comes first.
    // The braces matter: given a list, minmax returns copies, while with two arguments it would
    // return references to temporaries.
    const auto [early, late] = std::minmax({Fire, Ice});
    const auto unit = [](int id, SquadCardState state, UnitRarity rarity, bool isAffordable, int level,
                         battle::EffectGroup group) {
        return UnitInfoData{.Id = id,
                            .Level = level,
                            .Rarity = rarity,
                            .State = state,
                            .CanBuyOrUpgradeLevel = isAffordable,
                            .DamageTypes = {group}};
    };
    // Neighbours agree on the earlier keys, differ in one, and the later keys speak for the wrong
    // order. Unit 6 beats 5 by rarity although 5 is affordable, and 5 beats 4 because it is
    // affordable although 4 has the higher level. The ids fall from 7 to 3 for the same reason,
    // and decide just between 1 and 2.
    const std::vector<UnitInfoData> ordered{
        unit(7, SquadCardState::InSlot, UnitRarity::Common, false, 1, late),
        unit(6, SquadCardState::Available, UnitRarity::Rare, false, 1, late),
        unit(5, SquadCardState::Available, UnitRarity::Common, true, 1, late),
        unit(4, SquadCardState::Available, UnitRarity::Common, false, 2, late),
        unit(3, SquadCardState::Available, UnitRarity::Common, false, 1, early),
        unit(1, SquadCardState::Available, UnitRarity::Common, false, 1, late),
        unit(2, SquadCardState::Available, UnitRarity::Common, false, 1, late),
    };
    for (size_t i = 1; i < ordered.size(); ++i) {
        EXPECT_TRUE(UnitsComparer()(ordered[i - 1], ordered[i])) << i;
        // The reverse must be false as well, since sorting needs a strict order.
        EXPECT_FALSE(UnitsComparer()(ordered[i], ordered[i - 1])) << i;
    }
}

} // namespace
} // namespace tests
