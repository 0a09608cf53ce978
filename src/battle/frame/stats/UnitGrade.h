#pragma once

#include "battle/frame/stats/Stats.h"
#include "battle/model/GameEntity.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

/// What decides the strength of the abilities cast in a unit's name.
struct UnitGrade {
    int Level = 1;
    meta::UnitRarity Rarity = meta::UnitRarity::Common;
    StatsUnit Unit = StatsUnit::Default;

    /// Not every kind of unit carries all three; it has the lowest grade in those it lacks.
    static UnitGrade Of(const GameEntity& unit) {
        UnitGrade grade;
        if (unit.HasUnitLevel())
            grade.Level = unit.UnitLevel();
        if (unit.HasUnitRarity())
            grade.Rarity = unit.UnitRarity();
        if (unit.HasUnitStatsType())
            grade.Unit = unit.UnitStatsType();
        return grade;
    }
};

} // namespace battle
