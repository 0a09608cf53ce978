/*
 * Does the city's share of a visit: empties the mine and buys building levels. DevelopCity takes
 * the first building worth buying in list order, buys one level through the windows and then
 * judges them all anew, because a purchase changes what can be paid for next.
 */
#include "playtest/campaign/City.h"

#include "meta/collection/city/BuildingInfoWindowPresenters.h"
#include "meta/collection/city/BuildingsUnlockService.h"
#include "playtest/campaign/Menu.h"
#include "playtest/campaign/Squad.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

using namespace meta;

/// In the order of the construction list.
constexpr std::array Buildings{BuildingType::TownHall, BuildingType::GoldMine, BuildingType::Workshop,
                               BuildingType::Forge};
/// How many champions' levels a building's level may cost.
constexpr int PriceLimit = 2;

bool IsWorthBuying(BuildingType type) {
    const BuildingInfoWindowDTO building = Get<BuildingInfoModel>().Describe(type);
    // The highest level is ruled out first, so no unlock is looked up past it. The price is capped
    // by both gold and need: with 1000 gold and a champion's level at 300, the limit is min(1000,
    // 600) = 600.
    return !building.IsMaxLevel && !Get<BuildingsUnlockService>().GetUnlock(type, building.Level)->IsLocked() &&
           building.RequiredScrolls <= building.OwnedScrolls &&
           building.GoldPrice <= std::min(Owned(data::ResourceType::Gold), PriceLimit * NextChampionLevelPrice());
}

int LevelOf(BuildingType type) {
    // A building not yet built counts as level 0.
    return Progress().City.TryGetBuildingLevel(type).value_or(0);
}

} // namespace

void CollectMinedGold(Player& player) {
    if (LevelOf(BuildingType::GoldMine) == 0)
        return;
    TapAndReturn(player, "CityButton");
    TapAndReturn(player, "CityLevel/GoldMine");
    ReturnHome(player);
}

void DevelopCity(Player& player) {
    // Skips the trip to the city when nothing there would be bought.
    if (!IsOpen("CityButton") || std::ranges::none_of(Buildings, IsWorthBuying))
        return;
    TapAndReturn(player, "CityButton");
    for (auto next = Buildings.begin(); (next = std::ranges::find_if(Buildings, IsWorthBuying)) != Buildings.end();) {
        // Noted before the purchase to prove that it worked; otherwise the same building would be
        // chosen again and again.
        const int level = LevelOf(*next);
        Open(player, "BuildButton", "ConstructionWindow");
        // The position in Buildings doubles as the row in the window, so GoldMine is
        // BuildItems[1]. The array must keep the order of that list.
        Open(player, fmt::format("BuildItems[{0}]", next - Buildings.begin()),
             *next == BuildingType::TownHall ? "TownHallInfoWindow" : "BuildingInfoWindow");
        Open(player, "ActionButton", "MainWindow");
        if (LevelOf(*next) == level)
            Fail("The {0} stays at level {1}", *next, level);
    }
    ReturnHome(player);
}

std::string DescribeCity() {
    std::vector<int> levels;
    std::ranges::transform(Buildings, std::back_inserter(levels), LevelOf);
    return fmt::format("{0}", fmt::join(levels, "/"));
}

} // namespace playtest
