#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A line of its material's texture through points of the world, over the units unless told otherwise.
/// The material's "_Halo" makes it a white core in a coloured glow that many times as wide, and its "_Jitter" makes it
/// crackle sideways by up to that many units.
class LineRenderer final : public Renderer {
public:
    LineRenderer() { SetSortingOrder(DefaultOrder); }

    void Draw(Painter& painter) const override;

    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

private:
    static constexpr int DefaultOrder = 15;

    std::vector<Vector3> _positions;
    float _width = 0.2f;

    FIELDS_WITH_BASE(Renderer, _positions, _width)
};

} // namespace engine
