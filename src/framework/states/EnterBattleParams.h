#pragma once

#include <optional>

namespace framework {

/// The payload of the state that enters a battle.
struct EnterBattleParams {
    int BattleLevel = 0;
    /// A scripted test level; empty in normal play.
    std::optional<int> DebugLevel;
};

inline EnterBattleParams ToEnterBattleParams(int level, std::optional<int> debugLevel = std::nullopt) {
    return {level, debugLevel};
}

} // namespace framework
