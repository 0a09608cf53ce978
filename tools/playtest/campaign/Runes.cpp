/*
 * Merges spare rune stones through the menu and then slots the better ones, all by taps. Merging
 * comes first, so that the stones it yields can take part in the comparison.
 */
#include "playtest/campaign/Runes.h"

#include "meta/collection/runes/RuneItem.h"
#include "playtest/campaign/Menu.h"

namespace playtest {
namespace {

using namespace meta;

/// The list has the rarest stones first, so those in sight are enough.
bool IsBetterThanSlotted(const RuneItem& item) {
    const auto& model = item.Model();
    if (!model || model->ViewIndex < 0 || model->HasBuffConflict)
        return false;
    const RuneSave* slotted = Progress().RuneStones.TryGetRuneInSlot(model->RuneSave.FormId);
    // An empty slot takes any stone. Otherwise the stone must be strictly rarer: with equal
    // rarities two stones could trade places without end, and the loop in EquipBetterStones would
    // not stop.
    return !slotted || slotted->Rarity < model->RuneSave.Rarity;
}

void EquipBetterStones(Player& player) {
    while (SceneObject* stone = FindView<RuneItem>(IsBetterThanSlotted)) {
        player.Tap(*stone);
        ReturnTo(player, "RuneStoneInfoWindow");
        Open(player, "RuneStoneInfoWindow/ActionButton", "RuneStonesWindow");
    }
}

} // namespace

void ArrangeRunes(Player& player) {
    if (!IsOpen("RuneStonesButton") || Progress().RuneStones.NewRunes().empty())
        return;
    Open(player, "RuneStonesButton", "RuneStonesWindow");
    // The loop goes on for as long as the button shows its mark.
    while (IsShown("RuneStonesWindow/MergeButton/Pimp")) {
        Open(player, "RuneStonesWindow/MergeButton", "RuneStoneMergeWindow");
        Open(player, "RuneStoneMergeWindow/MergeButton", "RuneStonesWindow");
    }
    EquipBetterStones(player);
    ReturnHome(player);
}

} // namespace playtest
