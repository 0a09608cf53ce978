#pragma once

#include "meta/collection/city/BuildingType.h"
#include "services/storage/ISaveLoadProvider.h"

namespace battle {
class LevelsConfig;
}
namespace framework {
class ITimeService;
}
namespace meta {
class ArcherConstantsConfig;
class BuildingsConfig;
class CastleConfig;
class ChampionsConfig;
class UnitRaritiesConfig;
} // namespace meta

namespace services {

struct PlayerProgress;

/// Turns stored text into a progress that fits the current tables.
class ProgressParser {
public:
    INJECT(ProgressParser(meta::CastleConfig& castleConfig, meta::ArcherConstantsConfig& archersConstants,
                          battle::LevelsConfig& levelConfig, meta::ChampionsConfig& championsConfig,
                          meta::UnitRaritiesConfig& raritiesConfig, meta::BuildingsConfig& buildingsConfig,
                          ITimeService& timeService))
        : _castleConfig(castleConfig),
          _archersConstants(archersConstants),
          _levelConfig(levelConfig),
          _championsConfig(championsConfig),
          _raritiesConfig(raritiesConfig),
          _buildingsConfig(buildingsConfig),
          _timeService(timeService) {}

    /// No text under the key gives a new progress; a text that is not a progress throws.
    std::unique_ptr<PlayerProgress> Parse(const StoredValues& values, const std::string& key) const;

private:
    static PlayerProgress FromJson(const std::string& text);
    void Repair(PlayerProgress& progress) const;
    std::optional<int> HighestLevel(meta::BuildingType type) const;

    meta::CastleConfig& _castleConfig;
    meta::ArcherConstantsConfig& _archersConstants;
    battle::LevelsConfig& _levelConfig;
    meta::ChampionsConfig& _championsConfig;
    meta::UnitRaritiesConfig& _raritiesConfig;
    meta::BuildingsConfig& _buildingsConfig;
    ITimeService& _timeService;
};

} // namespace services
