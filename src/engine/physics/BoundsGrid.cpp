/*
 * Files each shape under the cells of its four ground edges, then spreads the bits so that a
 * single row per side answers a query. `Begin`, `Add` and `Finish` must run in that order before
 * querying.
 */
#include "engine/physics/BoundsGrid.h"

namespace engine {

void BoundsGrid::Begin(size_t count) {
    _words = (count + 63) / 64;
    _bits.assign(SideCount * CellsAcross * _words, 0);
}

void BoundsGrid::Add(size_t number, const Shape& shape) {
    const Cells cells = CellsOf(shape);
    for (size_t side = 0; side < SideCount; ++side)
        _bits[Offset(side, cells[side]) + number / 64] |= uint64_t{1} << number % 64;
}

void BoundsGrid::Finish() {
    const size_t length = CellsAcross * _words;
    // Each row gains the shapes of all lower cells here, and of all higher cells in the second
    // loop, which therefore runs downwards.
    for (const Side side : {Left, Near}) {
        uint64_t* bits = _bits.data() + Offset(side, 0);
        for (size_t i = _words; i < length; ++i)
            bits[i] |= bits[i - _words];
    }
    for (const Side side : {Right, Far}) {
        uint64_t* bits = _bits.data() + Offset(side, 0);
        for (size_t i = length - _words; i-- > 0;)
            bits[i] |= bits[i + _words];
    }
}

BoundsGrid::Cells BoundsGrid::CellsOf(const Shape& shape) {
    const auto cellOf = [](float coordinate) {
        const float cell = coordinate / CellSize + CellsAcross / 2.0f;
        // Clamped before the conversion, since a float too large for an int has no defined result.
        // Coordinate 1 gives cell 68, and -20 gives 0.
        return static_cast<size_t>(cell > 0 ? static_cast<int>(std::min<float>(cell, CellsAcross - 1)) : 0);
    };
    const float reachX = shape.HalfExtents.x + shape.Radius;
    const float reachZ = shape.HalfExtents.z + shape.Radius;
    return {cellOf(shape.Center.x - reachX), cellOf(shape.Center.x + reachX), cellOf(shape.Center.z - reachZ),
            cellOf(shape.Center.z + reachZ)};
}

} // namespace engine
