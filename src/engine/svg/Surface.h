#pragma once

#include "engine/platform/Display.h"
#include "engine/svg/Outline.h"

namespace engine::svg {

/// What a shape is painted with: one colour, or a gradient.
struct Brush {
    static constexpr int GradientSteps = 256;

    /// One, or `GradientSteps` of them.
    std::span<const Pixel> Colors;
    /// From pixels to a plane in which the gradient runs from 0 to 1: along x, or away from the origin.
    Transform ToGradient{1};
    bool IsRadial = false;
    float Opacity = 1;
};

/// Fills contours with smooth edges. Only the pixels that an edge crosses are worked out one by one; the runs between
/// them are filled whole.
class Surface {
public:
    explicit Surface(Bitmap& bitmap);

    /// By the non-zero rule, closing the contours that are open.
    void Fill(const std::vector<Contour>& contours, const Brush& brush);

private:
    /// From this pixel on, a row is covered by that much more.
    struct Step {
        int X;
        float Coverage;
    };

    void AddEdge(Vector2 from, Vector2 to);
    void AddCrossing(std::vector<Step>& row, float left, float right, float coverage) const;
    void FillRow(int y, const Brush& brush);
    void FillRun(int y, int left, int right, float coverage, const Brush& brush);

    Bitmap& _bitmap;
    /// The steps of the shape being filled, by row, and the rows that have any.
    std::vector<std::vector<Step>> _rows;
    int _top = 0;
    int _bottom = 0;
    /// For the row being filled: the sum of the steps at each pixel, and a bit for each pixel that has any.
    std::vector<float> _sums;
    std::vector<uint64_t> _stepped;
};

} // namespace engine::svg
