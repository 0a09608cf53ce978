#pragma once

#include "framework/Prelude.h"

namespace framework {

class TransformUtils {
public:
    /// The test is switched off: no line counts as crossing a rectangle.
    static bool IsLineIntersectsRect(const Rect&, Vector2, Vector2) { return false; }

    /// Whether the segment's bounding box overlaps the rectangle, edges included.
    static bool IsLineIntersectsRect_OLD(const Rect& rect, Vector2 start, Vector2 end) {
        return std::min(start.x, end.x) <= rect.Max.x && std::max(start.x, end.x) >= rect.Min.x &&
               std::min(start.y, end.y) <= rect.Max.y && std::max(start.y, end.y) >= rect.Min.y;
    }
};

} // namespace framework
