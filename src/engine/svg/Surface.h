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

/// Fills contours with smooth edges, in a band of the picture's rows. Only the pixels that an edge crosses are worked
/// out one by one; the runs between them are filled whole. A row's pixels depend only on the edges that cross it, so
/// bands drawn apart come out the same as one band of the whole picture.
class Surface {
public:
    /// Rows from `top` up to `bottom` of a picture of that size.
    Surface(Pixel* pixels, int width, int height, int top, int bottom);

    /// By the non-zero rule, closing the contours that are open.
    void Fill(const std::vector<Contour>& contours, const Brush& brush);

private:
    /// Where an edge crosses a row: from this pixel on, the row is covered by that much more, and from the next one
    /// on by that much more again.
    struct Step {
        /// For building in place: a step built first on the stack is copied with a load that waits for its parts.
        Step(int x, float here, float next) : X(x), Here(here), Next(next) {}

        int X;
        float Here;
        float Next;
    };

    void AddEdge(Vector2 from, Vector2 to);
    static void AddInPixel(std::vector<Step>& steps, float middle, float part);
    void AddCrossing(int row, float left, float right, float coverage);
    /// Paints the runs between the pixels that an edge crosses, each with the coverage summed up to it.
    template <class Paint>
    void FillRows(float opacity, Paint paint);

    Pixel* _pixels;
    int _width;
    /// The band.
    int _firstRow;
    int _endRow;
    /// The steps of the shape being filled, by row from the band's first.
    std::vector<std::vector<Step>> _rows;
    /// The rows that have any.
    int _top = 0;
    int _bottom = 0;
    /// For the row being filled: the sum of the steps at each pixel, and a bit for each pixel that has any.
    std::vector<float> _sums;
    std::vector<uint64_t> _stepped;
};

} // namespace engine::svg
