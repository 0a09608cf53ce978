#pragma once

#include "battle/effects/EffectTypes.h"
#include "framework/Prelude.h"

namespace data {
class CommonConstantsConfig;
}

namespace meta {
class CharacteristicsService;
}

namespace battle {

class CombinationsConfig;
class ElementView;
class GameEntity;
class IAbilityFactory;
class IBuffsFactory;
class IStatsFactory;

/// Groups the hired champions by element. Two of one element strengthen each other, and a third brings the element's
/// combination abilities.
class ChampionCombinationsChecker {
public:
    static constexpr size_t HiredCountToBuff = 2;
    static constexpr size_t HiredCountToCombination = 3;

    INJECT(ChampionCombinationsChecker(CombinationsConfig& combinations, data::CommonConstantsConfig& constants,
                                       meta::CharacteristicsService& characteristics, IAbilityFactory& abilities,
                                       IStatsFactory& stats, IBuffsFactory& buffs))
        : _combinations(combinations),
          _constants(constants),
          _characteristics(characteristics),
          _abilities(abilities),
          _stats(stats),
          _buffs(buffs) {}

    /// Forgets the champions of the last battle.
    void Reset();
    void SetView(ElementView& view);
    void NewChampionHired(GameEntity& element, int championId, const GameEntity& champion);

    /// The champions' entity ids, in order of hire.
    const OrderedMap<EffectGroup, std::vector<int>>& HiredChampions() const { return _hiredChampions; }
    float ElementVulnerabilityModifier() const;

private:
    void CastCombination(const GameEntity& element, EffectGroup group);

    CombinationsConfig& _combinations;
    data::CommonConstantsConfig& _constants;
    meta::CharacteristicsService& _characteristics;
    IAbilityFactory& _abilities;
    IStatsFactory& _stats;
    IBuffsFactory& _buffs;
    OrderedMap<EffectGroup, std::vector<int>> _hiredChampions;
    Ref<ElementView> _elementView;
};

} // namespace battle
