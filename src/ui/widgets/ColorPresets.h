/*
 * Holds colour tables as plain data, with a key for each entry.
 */
#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitRarity.h"

namespace ui {

/// The colours of a summon's odds, by multiplier.
struct SummonInfoColorPreset {
    struct Data {
        Color MultiplierColor;
        Color ChanceColor;

        FIELDS(MultiplierColor, ChanceColor)
    };

    std::map<int, Data> InfoData;

    FIELDS(InfoData)
};

struct RarityColorPreset {
    struct Data {
        // The type is qualified because the member's own name hides it inside the struct.
        engine::Color Color;

        FIELDS(Color)
    };

    OrderedMap<meta::UnitRarity, Data> Presets;

    FIELDS(Presets)
};

} // namespace ui
