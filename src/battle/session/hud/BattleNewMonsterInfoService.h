#pragma once

#include "battle/session/hud/EnemyVisualData.h"
#include "framework/Prelude.h"

#include <deque>

namespace data {
class IPrefabFactory;
}

namespace battle {

class BattleNewMonsterInfoPresenter;
class BattleNewMonsterInfoView;

/// Introduces each kind of enemy that is met for the first time, one after another.
class BattleNewMonsterInfoService final : public Owner {
public:
    INJECT(BattleNewMonsterInfoService(data::IPrefabFactory& prefabs)) : _prefabs(prefabs) {}

    /// Only the first view counts.
    void SetView(BattleNewMonsterInfoView& view);
    void Push(EnemyVisualData enemy);
    /// The enemies still waiting for their turn.
    const std::deque<EnemyVisualData>& Queue() const { return _queue; }

private:
    Task<> ProcessQueue();

    data::IPrefabFactory& _prefabs;
    std::shared_ptr<BattleNewMonsterInfoPresenter> _presenter;
    std::deque<EnemyVisualData> _queue;
    bool _isProcessing = false;
};

} // namespace battle
