#pragma once

#include "framework/Prelude.h"
#include "meta/collection/runes/RuneStoneBuffBattleData.h"

namespace battle {

class EffectGroupService;
class GameEntity;

/// Makes a champion a stat owner, with the bonuses of the player's rune stones in its base stats.
class IScalesSetuper {
public:
    virtual ~IScalesSetuper() = default;

    /// Returns the entity, or logs an error and returns null when it is not a champion.
    virtual GameEntity* SetupScalesByRunes(GameEntity& entity, int entityTypeId,
                                           const std::vector<meta::RuneStoneBuffBattleData>& runes) const = 0;
};

class ScalesSetuper final : public IScalesSetuper {
public:
    INJECT(ScalesSetuper(EffectGroupService& effectGroups)) : _effectGroups(effectGroups) {}

    GameEntity* SetupScalesByRunes(GameEntity& entity, int entityTypeId,
                                   const std::vector<meta::RuneStoneBuffBattleData>& runes) const override;

private:
    EffectGroupService& _effectGroups;
};

/// A champion's base stats: neutral values, plus the runes that apply to its element.
StatValues ChampionBaseStats(EffectGroup damageGroup, const std::vector<meta::RuneStoneBuffBattleData>& runes);

} // namespace battle
