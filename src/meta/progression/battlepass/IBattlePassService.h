#pragma once

#include "data/rewards/RewardData.h"

namespace meta {

/// The seasons of the battle pass, and its premium line.
class IBattlePassService {
public:
    virtual ~IBattlePassService() = default;

    virtual bool HasPremium() const = 0;
    /// True from the end of a season until `CompleteNewSeason`.
    virtual bool SeasonEnded() const = 0;
    /// Negative while an ended season has not been rolled over.
    /// Not const: a season that a clock set back has left more than a season ahead is brought within one first, and
    /// stored so.
    virtual TimeSpan TimeToNextSeason() = 0;
    virtual int SeasonLevels() const = 0;

    /// Sets up the first season if need be, and starts watching for the season's end.
    virtual void Initialize() = 0;
    /// Moves on to the season that holds the present moment, with a common pass.
    virtual void CompleteNewSeason() = 0;
    virtual void UpgradeBp() = 0;
    /// Those of every step, merged.
    virtual data::RewardList GetAllPremiumRewards() const = 0;
};

} // namespace meta
