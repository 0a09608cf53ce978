#pragma once

#include "battle/units/elements/ElementView.h"

namespace battle {

class ChampionCombinationsChecker;
class GameEntity;

/// Says how far each element is toward its synergy.
class ElementService {
public:
    static constexpr int CompleteAmount = 3;
    static constexpr int ElementBuffAmount = 2;
    static constexpr int CounterShowAmount = 1;

    INJECT(ElementService(ChampionCombinationsChecker& combinations)) : _combinations(combinations) {}

    /// One for each element that has a champion, in the order they were first hired.
    std::vector<SynergyCounterData> GetSynergyCountersData() const;

private:
    ChampionCombinationsChecker& _combinations;
};

/// Makes the one entity on whose behalf synergies buff champions and cast their abilities.
class IElementFactory {
public:
    virtual ~IElementFactory() = default;

    virtual GameEntity& CreateElement() = 0;
};

class ElementFactory final : public IElementFactory {
public:
    GameEntity& CreateElement() override;
};

} // namespace battle
