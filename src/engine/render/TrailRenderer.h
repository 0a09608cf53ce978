#pragma once

#include "engine/render/Renderer.h"

#include <deque>

namespace engine {

/// A ribbon of its material's texture that tapers and fades behind the moving object.
class TrailRenderer final : public Renderer {
public:
    void Draw(Painter& painter) const override;
    void Clear() { _points.clear(); }

private:
    struct Point {
        Vector3 Position;
        float Age = 0;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

    /// How many seconds a point lasts.
    float _time = 0.2f;
    float _startWidth = 0.3f;
    /// Oldest first.
    std::deque<Point> _points;

    FIELDS_WITH_BASE(Renderer, _time, _startWidth)
};

} // namespace engine
