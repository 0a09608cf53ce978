#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine::svg {

/// A plane's affine transform.
using Transform = glm::mat3;

inline Vector2 Apply(const Transform& transform, Vector2 point) {
    return Vector2(transform * Vector3(point, 1));
}

/// Reads the numbers and command letters of an attribute, skipping the spaces and commas between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    /// Zero at the end.
    char Peek();
    char Take();
    bool IsAtNumber();
    /// Throws when there is none.
    float Number();
    Vector2 Point() { return Vector2{Number(), Number()}; }

private:
    std::string_view _rest;
};

/// Points in pixels, joined by straight lines.
struct Contour {
    std::vector<Vector2> Points;
    bool IsClosed = false;
};

/// Builds a shape in its own coordinates, and keeps it in pixels with the curves cut into short lines.
class Outline {
public:
    explicit Outline(const Transform& toPixels) : _toPixels(toPixels) {}

    /// The `d` of a path element.
    void AddPath(std::string_view data);
    void AddRoundedRect(Vector2 corner, Vector2 size, Vector2 radii);

    const std::vector<Contour>& Contours() const { return _contours; }
    const Transform& ToPixels() const { return _toPixels; }
    /// In the shape's own coordinates.
    Rect Bounds() const;
    /// How many pixels a unit of the shape covers, on average.
    float Scale() const;
    /// The edge of what a round pen of that width covers along the contours.
    std::vector<Contour> Stroked(float width) const;

private:
    void MoveTo(Vector2 point);
    void LineTo(Vector2 point);
    void CurveTo(Vector2 first, Vector2 second, Vector2 end);
    void ArcTo(Vector2 radii, float degrees, bool isLarge, bool isClockwise, Vector2 end);
    void AddArc(Vector2 center, const glm::mat2& axes, float from, float turn);
    void Close();

    Transform _toPixels;
    std::vector<Contour> _contours;
    Vector2 _start;
    Vector2 _pen;
};

} // namespace engine::svg
