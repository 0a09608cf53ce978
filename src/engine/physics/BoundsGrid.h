#pragma once

#include "engine/physics/Collider.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// Finds the shapes whose bounds on the ground come near a given shape's. Shapes are numbered, and each line of the
/// grid has a bit for each shape on either side of it, so a query meets every shape once and in order.
class BoundsGrid {
public:
    /// Forgets all shapes. `Add` up to that many, then call `Finish`.
    void Begin(size_t count);
    void Add(size_t number, const Shape& shape);
    void Finish();

    template <class Visit>
    void ForEachNear(const Shape& shape, Visit visit) const {
        const Cells cells = CellsOf(shape);
        const uint64_t* left = Row(Left, cells[Right]);
        const uint64_t* right = Row(Right, cells[Left]);
        const uint64_t* near = Row(Near, cells[Far]);
        const uint64_t* far = Row(Far, cells[Near]);
        for (size_t word = 0; word < _words; ++word) {
            for (uint64_t bits = left[word] & right[word] & near[word] & far[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
        }
    }

private:
    /// The grid is centred on the origin. Its outermost cells also hold everything beyond them.
    static constexpr size_t CellsAcross = 128;
    static constexpr float CellSize = 0.25f;

    enum Side : size_t { Left, Right, Near, Far, SideCount };
    using Cells = std::array<size_t, SideCount>;

    static Cells CellsOf(const Shape& shape);
    size_t Offset(size_t side, size_t cell) const { return (side * CellsAcross + cell) * _words; }
    /// The shapes whose side of that name lies in the cell, or further that way.
    const uint64_t* Row(Side side, size_t cell) const { return _bits.data() + Offset(side, cell); }

    size_t _words = 0;
    std::vector<uint64_t> _bits;
};

} // namespace engine
