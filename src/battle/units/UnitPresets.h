#pragma once

#include "battle/units/summons/SummonTypes.h"

namespace battle {

struct EnemySpawnPreset {
    /// Slots in a row, for monsters without a spawn width of their own.
    int EnemyCountInRow = 15;
    float SpawnWidth = 20;

    FIELDS(EnemyCountInRow, SpawnWidth)
};

struct RangedEnemiesPreset {
    int RangersInLine = 6;
    /// How much farther from its target each further line stops.
    float LineOffset = 5;

    FIELDS(RangersInLine, LineOffset)
};

/// A rectangle on the ground; `Y` and `Height` run along the world's z.
struct GroundRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    FIELDS(X, Y, Width, Height)
};

struct SummonSpawnData {
    float HalfSizeX = 5.6f;
    /// How far a taken spot of the line moves forward.
    float RowDistance = 3;
    float OffsetZ = 0;
    GroundRect SpawnRect;

    FIELDS(HalfSizeX, RowDistance, OffsetZ, SpawnRect)
};

struct SummonSpawnPreset {
    OrderedMap<SummonUnitType, SummonSpawnData> SpawnData;

    /// Call after loading: the search for a free spot would never end without a step forward.
    void Validate() const {
        for (const auto& [type, data] : SpawnData) {
            if (!(data.RowDistance > 0))
                Fail("SummonSpawnPreset: RowDistance of {0} must be above 0", type);
        }
    }

    FIELDS(SpawnData)
};

/// Where effects put their turrets: two columns of spots.
struct TurretSpawnPreset {
    Vector2 XPositions;
    float ZRange = 0;
    float TurretWidth = 0;

    FIELDS(XPositions, ZRange, TurretWidth)
};

struct BughaiSkillPreset {
    float MinHeight = 0;
    float LeftPositionX = 0;
    float RightPositionX = 0;
    float MinLineDistanceZ = 0;
    float MaxLineDistanceZ = 0;
    float MinAreaDistanceZ = 0;
    float MaxAreaDistanceZ = 0;

    FIELDS(MinHeight, LeftPositionX, RightPositionX, MinLineDistanceZ, MaxLineDistanceZ, MinAreaDistanceZ,
           MaxAreaDistanceZ)
};

} // namespace battle
