#pragma once

#include "battle/frame/tables/MonstersConfig.h"
#include "battle/session/hud/EnemyVisualData.h"

namespace battle {

/// Describes a kind of monster for the new-monster pop-up and the bestiary.
class EnemyInfoDataService {
public:
    INJECT(EnemyInfoDataService(MonstersConfig& monsters)) : _monsters(monsters) {}

    EnemyVisualData ToEnemyVisualData(int id) const {
        const MonsterData& row = _monsters[id];
        return {.Name = fmt::format("#enemy_name_{0}", id),
                .Description = fmt::format("#enemy_description_{0}", id),
                .Icon = "Enemies/" + row.SpriteName,
                .DamageModifiers = row.VulnerabilityModifiers};
    }

private:
    MonstersConfig& _monsters;
};

} // namespace battle
