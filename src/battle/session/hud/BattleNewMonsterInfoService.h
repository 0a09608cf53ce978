#pragma once

#include "battle/session/hud/EnemyVisualData.h"

#include <deque>

namespace battle {

/// Introduces each kind of enemy that is met for the first time, one after another.
class BattleNewMonsterInfoService {
public:
    void Push(EnemyVisualData enemy) { _queue.push_back(std::move(enemy)); }

    /// The enemies still waiting for their turn.
    const std::deque<EnemyVisualData>& Queue() const { return _queue; }

private:
    std::deque<EnemyVisualData> _queue;
};

} // namespace battle
