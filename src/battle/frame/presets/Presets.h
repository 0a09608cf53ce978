#pragma once

#include "battle/units/UnitPresets.h"
#include "framework/Prelude.h"

namespace battle {

/// How every damage number flies. A range holds its lowest and highest value.
struct DamageFlyTextBasePreset {
    Vector2 TextScaleRange;
    Vector2 LifetimeRange;
    Vector2 VerticalOffsetRange;
    Vector2 HorizontalOffsetRange;
    float FlyHeight = 0;

    FIELDS(TextScaleRange, LifetimeRange, VerticalOffsetRange, HorizontalOffsetRange, FlyHeight)
};

/// The colour and size of each kind of damage number.
struct DamageFlyTextPreset {
    Color TapRageColor;
    float TapRageScale = 0;
    Color SkillColor;
    float SkillScale = 0;
    Color VulnerabilityColor;
    float VulnerabilityScale = 0;
    Color DefaultColor;
    float DefaultScale = 0;
    Color ResistColor;
    float ResistScale = 0;
    Color ImmuneColor;
    float ImmuneScale = 0;

    FIELDS(TapRageColor, TapRageScale, SkillColor, SkillScale, VulnerabilityColor, VulnerabilityScale, DefaultColor,
           DefaultScale, ResistColor, ResistScale, ImmuneColor, ImmuneScale)
};

/// Cuts the field into bands of depth; champions treat all enemies of one band as equally near.
struct FindTargetPreset {
    float StartDistanceLevelPosititionZ = 2;
    float DistanceLevelDelta = 1;

    FIELDS(StartDistanceLevelPosititionZ, DistanceLevelDelta)
};

struct AreasPreset {
    GroundRect RoadRect;

    FIELDS(RoadRect)
};

/// The gold mine's timing, in seconds.
struct GoldMinerPreset {
    float GainTickOffset = 0.5f;
    float GainTickInterval = 3;
    float ClaimInterval = 28800;

    FIELDS(GainTickOffset, GainTickInterval, ClaimInterval)
};

} // namespace battle
