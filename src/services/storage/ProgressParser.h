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
class ChestsConfig;
class QuestsConfig;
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
                          meta::QuestsConfig& questsConfig, meta::ChestsConfig& chestsConfig,
                          ITimeService& timeService))
        : _castleConfig(castleConfig),
          _archersConstants(archersConstants),
          _levelConfig(levelConfig),
          _championsConfig(championsConfig),
          _raritiesConfig(raritiesConfig),
          _buildingsConfig(buildingsConfig),
          _questsConfig(questsConfig),
          _chestsConfig(chestsConfig),
          _timeService(timeService) {}

    /// What the start says when no copy of the progress can be read.
    static constexpr const char* DamagedText =
        "The saved progress is damaged and cannot be read. It has been left untouched.";

    /// No text under the key gives a new progress; a text that is not a progress throws.
    std::unique_ptr<PlayerProgress> Parse(const StoredValues& values, const std::string& key) const;
    /// None when the text is not a progress. Where `failure` is given, it receives the reason, and nothing is logged.
    /// Where `lost` is given, it receives the places of what the reading left out.
    std::unique_ptr<PlayerProgress> TryParse(const std::string& text, std::string* failure = nullptr,
                                             std::vector<std::string>* lost = nullptr, bool isTold = true) const;
    /// Reads the text into `progress`, none when it is no progress, and says whether it holds a game: a progress
    /// from which a new game would begin is empty, whatever its text, and gives way to a copy that holds one. A sound
    /// one tells what its reading left out.
    /// `isLookOnly`, for a copy kept aside whose game is to be known: it tells nothing of its repairs, and does not
    /// weigh whether it holds a game at all unless `isGameWeighed`, as for a copy that may serve or not.
    Verdict Judge(const std::string& text, std::unique_ptr<PlayerProgress>& progress, bool isLookOnly = false,
                  bool isGameWeighed = false) const;
    /// Whether the progress, read and repaired, is what a first start makes.
    bool MakesANewGame(const PlayerProgress& progress) const;

private:
    static std::optional<PlayerProgress> FromJson(const std::string& text, const ReadContext& context,
                                                  std::string* failure);
    void Repair(PlayerProgress& progress) const;
    /// As if the game's time were `now`, for what the repair dates.
    void Repair(PlayerProgress& progress, DateTime now) const;
    std::optional<int> HighestLevel(meta::BuildingType type) const;

    meta::CastleConfig& _castleConfig;
    meta::ArcherConstantsConfig& _archersConstants;
    battle::LevelsConfig& _levelConfig;
    meta::ChampionsConfig& _championsConfig;
    meta::UnitRaritiesConfig& _raritiesConfig;
    meta::BuildingsConfig& _buildingsConfig;
    meta::QuestsConfig& _questsConfig;
    meta::ChestsConfig& _chestsConfig;
    ITimeService& _timeService;
};

} // namespace services
