/*
 * Checks two things in the booted game's data: that the enemy validator reports names with nothing
 * behind them, and that one reward item given several rewards in turn ends up looking as if it had
 * only had the last.
 */
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/MonstersConfigValidator.h"
#include "data/config/ConfigsLoader.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardFactory.h"
#include "engine/canvas/Image.h"
#include "support/GameTest.h"
#include "ui/rewards/RewardItem.h"

namespace tests {
namespace {

using namespace engine;

using GameDataTest = GameTest;

TEST_F(GameDataTest, TheValidatorNamesEveryEnemyWithoutAViewOrAPicture) {
    Boot();
    battle::MonstersConfig monsters;
    data::TableRows rows = data::ConfigsLoader::LoadTsv("Configs/", monsters.ConfigName());
    // Column 2 holds the view's name and column 3 the picture's. They are spoiled in two different
    // rows, and before Parse, so the log must show that the first error does not end the
    // validation.
    rows.at(0).at(2) = "NoView";
    rows.at(1).at(3) = "NoPicture";
    monsters.Parse(rows);

    EXPECT_FAILS_WITH(battle::MonstersConfigValidator(monsters, Get<data::IPrefabFactory>()).Validate(),
                      "Setup validation failed");
    EXPECT_TRUE(Logs.Contains("[GD] MonstersConfigValidator failed:\n"
                              "Monster id: 1 has visual name 'NoView' that missed in path 'Units/Enemies/'\n\n"
                              "Monster id: 2 has SpriteName 'NoPicture' that missed in path 'Enemies/'\n\n"));
}

TEST_F(GameDataTest, AReusedRewardItemKeepsNothingOfItsEarlierRewards) {
    Boot();
    const auto looksAfter = [](std::string_view rewards) {
        auto& item = Get<data::IPrefabFactory>().Create<ui::RewardItem>(nullptr);
        // The whole list goes through one item, so only traces of earlier rewards can make its
        // final sprites and colours differ from those of gold alone.
        for (const data::RewardData& reward : data::RewardFactory::CreateRewardList(rewards))
            item.Init(reward);
        std::vector<std::string> looks;
        for (const Image* image : item.Object().GetComponentsInChildren<Image>())
            looks.push_back(image->GetSprite().Path() + " " + image->GetColor().ToHex(true));
        return looks;
    };

    const auto gold = looksAfter("Resource:100:Gold");
    for (const std::string earlier :
         {"RandomRuneStone:2:Epic", "RuneStone:1:3:Rare:1", "Champion:5:1", "Custom:7:NoAds"}) {
        // If the earlier reward looked like gold by itself, the comparison after this one would
        // prove nothing.
        EXPECT_NE(looksAfter(earlier), gold) << earlier;
        EXPECT_EQ(looksAfter(earlier + ",Resource:100:Gold"), gold) << earlier;
    }
    EXPECT_FAILS_WITH(looksAfter("RandomChampion:1:InCollection"), "Can't show random reward: RandomChampion");
}

} // namespace
} // namespace tests
