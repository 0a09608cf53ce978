#pragma once

namespace battle {

/// How far the kills have come toward the next choice of battle cards.
struct BattlePointsProgressData {
    int CurrentPoints = 0;
    int MaxPoints = 0;
    int CurrentLevel = 0;
};

} // namespace battle
