/*
 * Tests rune stones from both ends: the merge calculator is called directly to count what is used
 * up and made, and the windows are tapped to equip, replace and take out stones. Each test starts
 * with an empty collection and adds its own stones. Both ways work on the same player progress, so
 * a stone equipped in a window changes what the calculator may merge. Stones are looked up by an
 * id made of form, rarity and buff, such as "2_Rare_1".
 */
#include "engine/assets/Sprite.h"
#include "meta/collection/runes/IRuneStonesWindowService.h"
#include "meta/collection/runes/RuneItem.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "meta/collection/runes/RuneStoneMergeWindow.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {
namespace {

using namespace meta;
using enum RuneStoneRarity;
using playtest::Player;

class RuneStonesTest : public GameTest {
protected:
    RuneStonesTest() {
        // Null drops the stones of the prepared save, so counts and item positions depend on the
        // test alone. It has to be stored before Boot.
        StoreProgress(playtest::PreparedSave("mid-game", R"({"RuneStones": null})"));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    static RuneStoneMergeCalculator& Calculator() { return Get<RuneStoneMergeCalculator>(); }
    static void Add(int form, RuneStoneRarity rarity, int buffId, int quantity = 1) {
        Get<IRuneStonesService>().AddRuneStone(form, rarity, {buffId}, quantity);
    }
    // A stone that is not in the collection counts as 0, so a used-up stack can be checked like
    // any other.
    static int Quantity(const std::string& uid) { return Progress().RuneStones.Collection().GetOr(uid).Quantity; }
    static std::string Slot(int form) { return Progress().RuneStones.FirstSlotsRow().Slots.GetOr(form); }

    void Until(const std::string& window) { playtest::WaitForWindow(ThePlayer, window, 10); }
    void Open() {
        Get<IRuneStonesWindowService>().Show();
        Until("RuneStonesWindow");
    }
    void Inspect(const std::string& target) {
        ThePlayer.Tap(target);
        Until("RuneStoneInfoWindow");
    }
    // Waits until the main rune window is back, so the next tap does not land on the info window.
    void Act(const std::string& target, const std::string& action) {
        Inspect(target);
        ThePlayer.Tap(action);
        Until("RuneStonesWindow");
    }
};

TEST_F(RuneStonesTest, AMergeTakesWholeFivesOfEachFormAndRarityBelowMythic) {
    Add(1, Mythic, 1, 10);
    Add(3, Common, 1, 4);
    EXPECT_FALSE(Calculator().HasRunesToMerge());
    Add(2, Rare, 1, 7);
    Add(2, Rare, 2, 5);
    Add(4, Diamond, 1, 5);

    std::vector<std::pair<int, RuneStoneRarity>> made;
    for (const data::RewardData& reward : Calculator().MergeRunesAndGenerateNewOnes(Calculator().GetRunesToMerge()))
        made.emplace_back(reward.As<data::RuneStoneReward>().FormId, reward.As<data::RuneStoneReward>().Rarity);

    // The 7 and 5 rare stones of form 2 count together: 12 make two merges and leave 2. Five
    // diamonds make one mythic stone. Four common stones are too few, and mythic ones have no
    // rarity above them.
    EXPECT_EQ(made, (decltype(made){{2, Epic}, {2, Epic}, {4, Mythic}}));
    // The first stack is used up before the second is touched: all 7 of it and 3 of the other 5.
    EXPECT_EQ(Quantity("2_Rare_1"), 0);
    EXPECT_EQ(Quantity("2_Rare_2"), 2);
    EXPECT_EQ(Quantity("3_Common_1"), 4);
    EXPECT_EQ(Quantity("1_Mythic_1"), 10);
    EXPECT_FALSE(Calculator().HasRunesToMerge());
}

TEST_F(RuneStonesTest, AStaleListYieldsOnlyForWhatIsReallyConsumed) {
    Add(1, Common, 1, 7);
    Add(1, Common, 2, 3);
    const std::vector<RuneSave> list = Calculator().GetRunesToMerge();
    // The list was made for 10 stones and two merges. With 3 of them gone, 7 remain, so just one
    // merge can be paid and 2 stones are left.
    Progress().RuneStones.DecreaseOrRemoveRune("1_Common_2", 3);

    EXPECT_EQ(Calculator().MergeRunesAndGenerateNewOnes(list).size(), 1u);
    // The same list again finds 2 stones, fewer than five, and must yield nothing.
    EXPECT_TRUE(Calculator().MergeRunesAndGenerateNewOnes(list).empty());
    EXPECT_EQ(Quantity("1_Common_1"), 2);
}

TEST_F(RuneStonesTest, ASecondTapOnTheForgeYieldsNothing) {
    Add(1, Common, 1, 5);
    Open();
    ThePlayer.Tap("MergeButton");
    Until("RuneStoneMergeWindow");
    auto& forge = dynamic_cast<IRuneStoneMergeEventReceiver&>(Get<IRuneStoneMergeWindowService>());
    // Both clicks come with no frame between them, as from a quick double tap. The second one must
    // find the merge already taken.
    forge.OnMergeClicked();
    forge.OnMergeClicked();
    Until("ClaimRewardWindow");

    ASSERT_EQ(Progress().RuneStones.Collection().size(), 1u);
    const RuneSave& stone = Progress().RuneStones.Collection().begin()->second;
    EXPECT_EQ(stone.Rarity, Uncommon);
    EXPECT_EQ(stone.Quantity, 1);
}

TEST_F(RuneStonesTest, TheStoneInASlotIsNeverMerged) {
    Add(1, Common, 1, 5);
    Add(1, Rare, 1);
    Open();
    Act("RuneItem_1", "Equip");
    // One of the five common stones is in the slot, which leaves too few to merge. Putting the
    // rare stone there instead frees all five.
    EXPECT_FALSE(Calculator().HasRunesToMerge());
    Act("RuneItem_0", "Replace");
    EXPECT_TRUE(Calculator().HasRunesToMerge());
    Act("RuneItem_1", "Replace");

    Add(1, Common, 1);
    EXPECT_EQ(Calculator().MergeRunesAndGenerateNewOnes(Calculator().GetRunesToMerge()).size(), 1u);
    // Six common stones less the five merged leave one, and that is the stone in the slot.
    EXPECT_EQ(Quantity(Slot(1)), 1);
}

TEST_F(RuneStonesTest, ABuffIsActiveOnlyOnce) {
    Add(2, Rare, 1);
    // Form and rarity differ from the stone above, but the buff is the same, and that is what
    // counts here.
    Add(5, Common, 1);
    Open();
    Act("RuneItem_0", "Equip");
    Inspect("RuneItem_1");
    EXPECT_TRUE(Player::Sees("already gives that bonus"));
    EXPECT_TRUE(Player::Find("ActionButton").empty());
    ThePlayer.Tap("RuneStoneInfoWindow/CloseButton");
    Until("RuneStonesWindow");

    // Once the first stone is out of its slot the bonus is free again, and the second stone can be
    // equipped.
    Act("Slot2/Item", "Take out");
    Act("RuneItem_1", "Equip");
    EXPECT_EQ(Slot(2), "");
    EXPECT_EQ(Slot(5), "5_Common_1");
}

TEST_F(RuneStonesTest, EveryStoneHasItsPicturesAndADescriptionThatChangesWithRarity) {
    const auto& buffs = Get<RuneStoneBuffsConfig>();
    std::set<std::string> descriptions;
    for (const RuneStoneRarity rarity : {Common, Uncommon, Rare, Epic, Legendary, Diamond, Mythic}) {
        EXPECT_NO_THROW(engine::Sprite::Load(RuneStoneUtils::GetRandomFormSpritePath(rarity)));
        for (int form = 1; form <= RuneStoneUtils::FormsCount; ++form)
            EXPECT_NO_THROW(engine::Sprite::Load(RuneStoneUtils::GetSpritePath(form, rarity)));
        for (const auto& [id, buff] : buffs.Data()) {
            EXPECT_NO_THROW(engine::Sprite::Load(RuneStoneUtils::GetBuffIconPath({id}, buffs)));
            const std::string text = RuneInfoWidget::GetBuffsDescription(RuneSave::Create(1, rarity, {id}, 1));
            // Inserting a text that is already in the set reports false, so each pair of rarity
            // and buff needs a description of its own. The form stays 1 throughout.
            EXPECT_TRUE(descriptions.insert(text).second) << text;
        }
    }
}

} // namespace
} // namespace tests
