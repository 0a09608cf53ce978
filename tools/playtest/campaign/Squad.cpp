/*
 * Improves the squad by taps in the squad window, one action per pass: promote, place, build a
 * turret or buy a level, in that order of preference. Every pass asks the game's services afresh
 * through UnitsOf, so no decision rests on data from before the last tap. The taps go through
 * TapInInfoWindow and Place, which fail when the game's state has not changed as wanted, and so
 * keep the loop from spinning on an action without effect. The functions at the end only read, for
 * callers that weigh or print the squad's state.
 */
#include "playtest/campaign/Squad.h"

#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "meta/collection/squad/SquadTabPresenters.h"
#include "meta/collection/units/Buyers.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "playtest/campaign/Menu.h"
#include "services/progress/ISaveLoadService.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

using namespace meta;
using Units = std::vector<UnitInfoData>;

/// A champion leaves the squad for one that is rarer by this much, and by a step more for each ten levels it lags.
constexpr int RarityLeadToSwap = 2;
constexpr int LevelsPerRarity = 10;

// The result is a snapshot. Any tap that changes a unit makes it stale, so callers act on it once
// and ask again.
Units UnitsOf(UnitType type, SquadCardState state) {
    const auto& info = Get<UnitInfoDataService>();
    Units units;
    for (const int id : info.GetAllUnitIds(type)) {
        if (UnitInfoData unit = info.ToUnitInfoData(type, id); unit.State == state)
            units.push_back(std::move(unit));
    }
    return units;
}

SquadTab TabOf(UnitType type) {
    return SquadTab::Of(type, Get<services::ISaveLoadService>());
}

// Empty when the tab has no free slot that can be used, as SlotUtils judges it.
std::optional<int> FreeSlot(UnitType type) {
    const SquadTab tab = TabOf(type);
    return SlotUtils::GetFreeSquadSlotId(tab.Section.Slots(), Get<SlotsConfig>().Data().at(tab.SlotType));
}

// A unit that is not owned is priced from level 0, which is how TryBuildTurret learns the cost of
// a turret that is yet to be built.
int LevelPrice(const UnitInfoData& unit) {
    const int level = unit.IsOwned() ? unit.Level : 0;
    switch (unit.UnitType) {
    case UnitType::Champion: return Get<ChampionBuyer>().GetUpgradeCost(unit.Id, level);
    case UnitType::Turret: return Get<TurretBuyer>().GetUpgradeCost(unit.Id, level);
    case UnitType::BattleSkill: return Get<BattleSkillBuyer>().GetUpgradeCost(unit.Id, level);
    }
    Fail("Nobody sells the levels of a {0}", unit.UnitType);
}

/// Champions do most of the fighting, so the others get a level only while it is much cheaper.
int WeighedPrice(const UnitInfoData& unit) {
    constexpr int TurretWeight = 2;
    constexpr int SkillWeight = 5;
    const UnitType type = unit.UnitType;
    // The weights serve the comparison alone, not the payment. Turret and skill levels at 100
    // count as 200 and 500, so against a champion level at 300 the turret wins and the skill
    // loses.
    return LevelPrice(unit) * (type == UnitType::Turret        ? TurretWeight
                               : type == UnitType::BattleSkill ? SkillWeight
                                                               : 1);
}

bool IsTabOpen(UnitType type) {
    // Battle skills have a lock of their own besides the slots, and both must be open.
    return SlotUtils::GetUnlockedSlotsCount(Get<SlotsConfig>().Data().at(TabOf(type).SlotType)) > 0 &&
           (type != UnitType::BattleSkill ||
            !Get<data::CommonConstantsConfig>().SquadBattleSkillTabUnlock()->IsLocked());
}

void TapCard(Player& player, const UnitInfoData& unit) {
    TapAndReturn(player, fmt::format("{0}Tab", unit.UnitType));
    player.Tap(fmt::format("SquadCard_{0}_{1}/CardButton", unit.UnitType, unit.Id));
}

// The card of an owned unit needs one more tap, on Info, before the window opens. The unit passed
// in dates from before the taps, so it serves as the state to compare with afterwards.
void TapInInfoWindow(Player& player, const UnitInfoData& unit, const std::string& button) {
    TapCard(player, unit);
    if (unit.IsOwned())
        player.Tap("Info");
    ReturnTo(player, "UnitInfoWindow");
    Open(player, "UnitInfoWindow/" + button, "SquadWindow");

    const UnitInfoData after = Get<UnitInfoDataService>().ToUnitInfoData(unit.UnitType, unit.Id);
    // A promotion, a purchase and a level each change at least one of these three. If none has
    // changed, the caller would choose the same action again on the next pass, forever.
    if (after.Level == unit.Level && after.Rarity == unit.Rarity && after.State == unit.State)
        Fail("{0} did nothing for {1} {2}", button, unit.UnitType, unit.Id);
}

// The slot may be occupied, as when TryPlaceReserve swaps out a champion.
void Place(Player& player, const UnitInfoData& unit, int slot) {
    TapCard(player, unit);
    player.Tap("Select");
    TapAndReturn(player, fmt::format("SquadSlot_{0}", slot));
    if (TabOf(unit.UnitType).Section.GetUnitInSlot(slot) != unit.Id)
        Fail("{0} {1} did not go into slot {2}", unit.UnitType, unit.Id, slot);
}

bool TryPromote(Player& player, UnitType type) {
    // Units in the slots are promoted before those in reserve.
    for (const SquadCardState state : {SquadCardState::InSlot, SquadCardState::Available}) {
        for (const UnitInfoData& unit : UnitsOf(type, state)) {
            if (unit.SoulsProgressData.CanShow() && unit.SoulsProgressData.CanPromote()) {
                TapInInfoWindow(player, unit, "PromoteButton");
                // Returns at once, since the promotion has made the list being walked out of date.
                return true;
            }
        }
    }
    return false;
}

bool TryPlaceReserve(Player& player, UnitType type) {
    const Units reserve = UnitsOf(type, SquadCardState::Available);
    if (reserve.empty())
        return false;
    // Among equally rare units the first in the list wins.
    const UnitInfoData best = std::ranges::max(reserve, {}, &UnitInfoData::Rarity);
    std::optional<int> slot = FreeSlot(type);
    // Turrets and battle skills only fill free slots. A champion may also replace the least rare
    // one in the squad.
    if (!slot && type == UnitType::Champion) {
        const UnitInfoData worst = std::ranges::min(UnitsOf(type, SquadCardState::InSlot), {}, &UnitInfoData::Rarity);
        const int lead = static_cast<int>(best.Rarity) - static_cast<int>(worst.Rarity);
        // Integer division drops the started ten. If the worst champion is level 25 and the best
        // reserve level 4, the lag is 21, which adds 2, so the lead in rarity must be at least 4.
        // A reserve of higher level gets no discount, because the lag is cut off at 0.
        if (lead >= RarityLeadToSwap + std::max(worst.Level - best.Level, 0) / LevelsPerRarity)
            slot = Progress().Champions.GetSlotWithUnit(worst.Id);
    }
    if (slot)
        Place(player, best, *slot);
    return slot.has_value();
}

bool TryBuildTurret(Player& player) {
    const Units unbuilt = UnitsOf(UnitType::Turret, SquadCardState::NotOwned);
    // Looks only at the first unbuilt turret, and wants a free slot before it pays. The check for
    // an empty list must stand before the call to front().
    if (!FreeSlot(UnitType::Turret) || unbuilt.empty() || LevelPrice(unbuilt.front()) > Owned(data::ResourceType::Gold))
        return false;
    TapInInfoWindow(player, unbuilt.front(), "ShopButton");
    return true;
}

/// It saves up for the best buy rather than settling for another.
bool TryBuyLevel(Player& player, const std::vector<UnitType>& types) {
    Units fighters;
    for (const UnitType type : types)
        std::ranges::move(UnitsOf(type, SquadCardState::InSlot), std::back_inserter(fighters));
    // All the types compete in one list, and at equal weighed prices the type listed first wins.
    // At least one unit must be in a slot, since an empty range has no minimum.
    const UnitInfoData best = std::ranges::min(fighters, {}, WeighedPrice);
    if (best.CanBuyOrUpgradeLevel)
        TapInInfoWindow(player, best, "LevelUpButton");
    // False when the best level can't be bought yet. As this is the last choice of a pass, that
    // ends the loop in ImproveSquad and keeps the gold.
    return best.CanBuyOrUpgradeLevel;
}

} // namespace

void ImproveSquad(Player& player) {
    if (!IsOpen("SquadButton"))
        return;
    std::vector types{UnitType::Champion, UnitType::Turret, UnitType::BattleSkill};
    // Types whose tab is still closed are dropped before the window opens, so that the loop
    // doesn't try to tap those tabs.
    std::erase_if(types, [](UnitType type) { return !IsTabOpen(type); });

    Open(player, "SquadButton", "SquadWindow");
    for (bool hasActed = true; hasActed;) {
        // The chain stops at the first action that succeeds, and the next pass starts again from
        // the top. So a unit that has just become available can be promoted or placed before any
        // more gold goes into levels.
        hasActed =
            std::ranges::any_of(
                types, [&](UnitType type) { return TryPromote(player, type) || TryPlaceReserve(player, type); }) ||
            TryBuildTurret(player) || TryBuyLevel(player, types);
    }
    ReturnHome(player);
}

// Compares plain prices, without the weights of TryBuyLevel, and pays no heed to whether the gold
// is there. It needs at least one champion in a slot.
int NextChampionLevelPrice() {
    return LevelPrice(std::ranges::min(UnitsOf(UnitType::Champion, SquadCardState::InSlot), {}, LevelPrice));
}

std::string DescribeSquad() {
    std::vector<std::string> members;
    for (const UnitInfoData& unit : UnitsOf(UnitType::Champion, SquadCardState::InSlot))
        members.push_back(fmt::format("{0} {1} {2}", Get<ChampionsConfig>()[unit.Id].Name, unit.Level, unit.Rarity));
    for (const UnitInfoData& unit : UnitsOf(UnitType::Turret, SquadCardState::InSlot))
        members.push_back(fmt::format("turret {0}", unit.Level));
    return fmt::format("{0}", fmt::join(members, ", "));
}

} // namespace playtest
