/*
 * Works out the price of the next level and the present strength for the castle and the archers,
 * from the saved levels and the config tables. The player's data is held by reference and nothing
 * is cached, so a level gained shows in the next call.
 */
#include "app/menu/upgrades/UpgradeDataService.h"

#include "meta/collection/castle/CastleConfig.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace app {

UpgradeDataService::UpgradeDataService(services::ISaveLoadService& saves, meta::CastleConfig& castle,
                                       meta::ArcherConstantsConfig& archers)
    : _player(saves.Progress().Player), _castle(castle), _archers(archers) {}

bool UpgradeDataService::CanUpgradeCastle() const {
    return _player.CastleLevel < _castle.GetLastKey();
}

int UpgradeDataService::GetCastleUpgradeCost() const {
    // The key stops at the last level: with 30 levels and the castle at 30, this gives the cost of
    // 30 and does not look up 31.
    return _castle[std::min(_player.CastleLevel + 1, _castle.GetLastKey())].UpgradeCost;
}

std::optional<UpgradeData> UpgradeDataService::GetCastleUpgradeData() const {
    if (!CanUpgradeCastle())
        return std::nullopt;
    // Value keeps its default of 0 for the castle.
    return UpgradeData{.Level = _player.CastleLevel, .Cost = GetCastleUpgradeCost()};
}

bool UpgradeDataService::CanUpgradeArchers() const {
    return _player.ArchersLevel < _archers.ArcherUpgradeCost().GetLastKey();
}

int UpgradeDataService::GetArchersUpgradeCost() const {
    const data::PartLinearData& costs = _archers.ArcherUpgradeCost();
    // The same stop at the last key as for the castle.
    return math::SaturateToInt(costs.GetByLevel(std::min(_player.ArchersLevel + 1, costs.GetLastKey())));
}

std::optional<UpgradeData> UpgradeDataService::GetArchersUpgradeData() const {
    if (!CanUpgradeArchers())
        return std::nullopt;
    return UpgradeData{.Level = _player.ArchersLevel, .Cost = GetArchersUpgradeCost(), .Value = GetArcherDamage()};
}

/// The levels are dealt out to the archers in turn, so some of them are one level ahead.
float UpgradeDataService::GetArcherDamage() const {
    const int count = _archers.ArchersMaxCount();
    // Also keeps a zero divisor away from the division below.
    if (count <= 0)
        return 0;
    const auto damageOf = [&](int archers, int level) {
        // An archer at level 0 adds nothing, and the attack table is not asked for that level.
        return level > 0 ? static_cast<float>(archers) * _archers.ArcherAttack().GetByLevel(level) : 0;
    };
    // With 7 levels and 3 archers, level is 2 and ahead is 1: one archer fights at level 3 and two
    // at level 2, which makes 7 again.
    const auto [level, ahead] = std::div(_player.ArchersLevel, count);
    return damageOf(ahead, level + 1) + damageOf(count - ahead, level);
}

} // namespace app
