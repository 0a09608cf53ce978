/*
 * Turns a line of points into a strip of quads, two triangles per segment, and hands them to the
 * painter as one mesh.
 */
#include "engine/render/Ribbon.h"

namespace engine {

void DrawRibbon(Painter& painter, const Sprite& sprite, std::span<const RibbonPoint> points, const Paint& paint) {
    // A single point has no direction to lay a width across.
    if (points.size() < 2)
        return;
    const auto edgesAt = [&](size_t index) {
        const RibbonPoint& point = points[index];
        const Vector2 before = points[index == 0 ? 0 : index - 1].Position;
        // Runs from the previous point to the next, with the point itself standing in at the ends.
        // Neighbouring segments thus share the same edge and leave no gap.
        const Vector2 along = math::Normalized(points[std::min(index + 1, points.size() - 1)].Position - before);
        // Points left of the direction: along (1, 0) with a width of 4, it is (0, 2).
        const Vector2 across = Vector2(-along.y, along.x) * (point.Width / 2);
        const Color tint = Color::White().WithAlpha(point.Alpha);
        return std::pair{MeshVertex{point.Position + across, {0.5f, 1}, tint},
                         MeshVertex{point.Position - across, {0.5f, 0}, tint}};
    };

    std::vector<MeshVertex> triangles;
    triangles.reserve((points.size() - 1) * 6);
    for (size_t index = 1; index < points.size(); ++index) {
        const auto [fromLeft, fromRight] = edgesAt(index - 1);
        const auto [toLeft, toRight] = edgesAt(index);
        triangles.insert(triangles.end(), {fromLeft, fromRight, toLeft, toLeft, fromRight, toRight});
    }
    painter.DrawMesh(sprite, triangles, 1, paint);
}

} // namespace engine
