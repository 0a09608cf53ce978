#pragma once

namespace ui {

/// The souls that a unit has, and those that its next rarity needs.
struct SoulsProgressData {
    int Current = 0;
    int Next = 0;

    bool CanShow() const { return Next > 0; }
    bool CanPromote() const { return Current >= Next; }
};

} // namespace ui
