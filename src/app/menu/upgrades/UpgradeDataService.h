#pragma once

#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
class PlayerSaveData;
} // namespace services
namespace meta {
class ArcherConstantsConfig;
class CastleConfig;
} // namespace meta

namespace app {

/// The present level of something, the gold that the next costs, and its present strength.
struct UpgradeData {
    int Level = 0;
    int Cost = 0;
    float Value = 0;
};

/// The figures of the castle's and the archers' next upgrade.
class UpgradeDataService final {
public:
    INJECT(UpgradeDataService(services::ISaveLoadService& saves, meta::CastleConfig& castle,
                              meta::ArcherConstantsConfig& archers));

    bool CanUpgradeCastle() const;
    int GetCastleUpgradeCost() const;
    /// None at the highest level.
    std::optional<UpgradeData> GetCastleUpgradeData() const;

    bool CanUpgradeArchers() const;
    int GetArchersUpgradeCost() const;
    /// None at the highest level.
    std::optional<UpgradeData> GetArchersUpgradeData() const;

private:
    float GetArcherDamage() const;

    services::PlayerSaveData& _player;
    meta::CastleConfig& _castle;
    meta::ArcherConstantsConfig& _archers;
};

} // namespace app
