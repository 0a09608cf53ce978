#include "engine/svg/Surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::svg {
namespace {

// Pixels are blended as whole words, two channels at a time.
static_assert(std::endian::native == std::endian::little);
constexpr uint32_t EvenChannels = 0x00ff00ff;
constexpr uint32_t Whole = 256;
constexpr int RowsAhead = 2;

uint32_t Scaled(uint32_t color, uint32_t share) {
    return ((color & EvenChannels) * share >> 8 & EvenChannels) | ((color >> 8 & EvenChannels) * share & ~EvenChannels);
}

/// A premultiplied colour over what is below. An opaque one replaces it, and a clear one leaves it.
uint32_t Over(uint32_t below, uint32_t color) {
    return color + Scaled(below, Whole - (color >> 24));
}

uint32_t Word(const Pixel& pixel) {
    return std::bit_cast<uint32_t>(pixel);
}

void FillPlain(Pixel* run, int count, uint32_t color) {
    if (count == 1) {
        run[0] = std::bit_cast<Pixel>(Over(Word(run[0]), color));
    } else if (color >> 24 == 255) {
        std::fill_n(run, count, std::bit_cast<Pixel>(color));
    } else {
        for (int i = 0; i < count; ++i)
            run[i] = std::bit_cast<Pixel>(Over(Word(run[i]), color));
    }
}

/// Unlike `std::clamp`, it turns NaN into zero.
float Within(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

uint32_t ColorAt(const Pixel* colors, float position) {
    return Word(colors[static_cast<int>(Within(position, 1) * (Brush::GradientSteps - 1))]);
}

/// Paints a run of pixels with one colour, scaled by the share of each pixel that the shape covers.
struct PlainPaint {
    uint32_t Color;

    void StartRow(int) {}
    void Run(Pixel* run, int, int count, uint32_t share) const { FillPlain(run, count, Scaled(Color, share)); }
};

/// A gradient that changes only from row to row.
struct RowPaint {
    const Pixel* Colors;
    Transform ToGradient;
    uint32_t Color = 0;

    void StartRow(int y) { Color = ColorAt(Colors, Apply(ToGradient, Vector2(0, y) + 0.5f).x); }
    void Run(Pixel* run, int, int count, uint32_t share) const { FillPlain(run, count, Scaled(Color, share)); }
};

/// A gradient worked out at each pixel, along x or away from the origin. The places follow one another exactly as if
/// each were the one before plus a step, and the colours are looked up a batch at a time so that the arithmetic runs
/// on several pixels at once.
template <bool IsRadial>
struct PixelPaint {
    static constexpr int Batch = 8;

    const Pixel* Colors;
    Transform ToGradient;
    int Y = 0;

    void StartRow(int y) { Y = y; }
    void Run(Pixel* run, int left, int count, uint32_t share) const {
        Vector2 place = Apply(ToGradient, Vector2(left, Y) + 0.5f);
        const Vector2 step(ToGradient[0]);
        for (int done = 0; done < count; done += Batch) {
            std::array<float, Batch> xs{};
            std::array<float, Batch> ys{};
            for (int i = 0; i < Batch; ++i) {
                xs[i] = place.x;
                ys[i] = place.y;
                place += step;
            }
            std::array<int, Batch> steps{};
            for (int i = 0; i < Batch; ++i) {
                const float position = IsRadial ? std::sqrt(xs[i] * xs[i] + ys[i] * ys[i]) : xs[i];
                steps[i] = static_cast<int>(Within(position, 1) * (Brush::GradientSteps - 1));
            }
            Pixel* const batch = run + done;
            for (int i = 0; i < std::min(Batch, count - done); ++i) {
                const uint32_t color = Word(Colors[steps[i]]);
                if (share == Whole && color >> 24 == 255)
                    batch[i] = std::bit_cast<Pixel>(color);
                else
                    batch[i] = std::bit_cast<Pixel>(Over(Word(batch[i]), Scaled(color, share)));
            }
        }
    }
};

} // namespace

Surface::Surface(Pixel* pixels, int width, int height, int top, int bottom)
    : _pixels(pixels),
      _width(width),
      _firstRow(std::clamp(top, 0, height)),
      _endRow(std::clamp(bottom, _firstRow, height)),
      _rows(static_cast<size_t>(_endRow - _firstRow)),
      _sums(static_cast<size_t>(width) + 2),
      _stepped(_sums.size() / 64 + 2) {}

void Surface::Fill(const std::vector<Contour>& contours, const Brush& brush) {
    _top = _endRow;
    _bottom = _firstRow;
    for (const Contour& contour : contours) {
        Vector2 previous = contour.Points.back();
        for (const Vector2& point : contour.Points)
            AddEdge(std::exchange(previous, point), point);
    }
    const Pixel* colors = brush.Colors.data();
    if (brush.Colors.size() == 1)
        FillRows(brush.Opacity, PlainPaint{Word(colors[0])});
    else if (brush.IsRadial)
        FillRows(brush.Opacity, PixelPaint<true>{colors, brush.ToGradient});
    else if (brush.ToGradient[0].x == 0)
        FillRows(brush.Opacity, RowPaint{colors, brush.ToGradient});
    else
        FillRows(brush.Opacity, PixelPaint<false>{colors, brush.ToGradient});
}

/// Gives the coverage to the pixel around `middle`, and to the next one in the measure that it lies beyond the first.
void Surface::AddInPixel(std::vector<Step>& steps, float middle, float part) {
    const int x = static_cast<int>(middle);
    const float beyond = part * (middle - static_cast<float>(x));
    steps.emplace_back(x, part - beyond, beyond);
}

/// Shares the coverage that an edge brings to a row among the pixels that it crosses there.
void Surface::AddCrossing(int row, float left, float right, float coverage) {
    const auto width = static_cast<float>(_width);
    const auto addInPixel = [&steps = _rows[row - _firstRow]](float middle, float part) {
        AddInPixel(steps, middle, part);
    };
    const float first = Within(left, width);
    const float last = Within(right, width);
    if (first == last || (first == left && last == right && static_cast<int>(first) == static_cast<int>(last)))
        return addInPixel((first + last) / 2, coverage);

    const float perPixel = coverage / (right - left);
    if (left < first)
        addInPixel(first, (first - left) * perPixel);
    if (right > last)
        addInPixel(last, (right - last) * perPixel);
    // Counting the pixels in whole numbers gives the same borders as rounding each one down, without waiting on it.
    float x = first;
    for (int border = static_cast<int>(first) + 1; x < last; ++border) {
        const float next = std::min(static_cast<float>(border), last);
        addInPixel((x + next) / 2, (next - x) * perPixel);
        x = next;
    }
}

void Surface::AddEdge(Vector2 from, Vector2 to) {
    const float direction = from.y < to.y ? 1 : -1;
    if (direction < 0)
        std::swap(from, to);
    const auto top = static_cast<float>(_firstRow);
    const auto bottom = static_cast<float>(_endRow);
    // Held to the band as `Within` holds a number to the picture, NaN going to the top.
    const auto inBand = [&](float at) { return at > top ? std::min(at, bottom) : top; };
    float y = inBand(from.y);
    const float end = inBand(to.y);
    const float slope = (to.x - from.x) / (to.y - from.y);
    const auto width = static_cast<float>(_width);
    const auto xAt = [&](float at) { return from.x + (at - from.y) * slope; };

    int row = static_cast<int>(y);
    _top = std::min(_top, row);
    for (float x = xAt(y); y < end; ++row) {
        const float next = std::min(static_cast<float>(row + 1), end);
        const float nextX = xAt(next);
        const float left = std::min(x, nextX);
        const float right = std::max(x, nextX);
        // Most rows are crossed within one pixel of the picture, which needs none of the sharing out.
        if (left >= 0 && right < width && static_cast<int>(left) == static_cast<int>(right))
            AddInPixel(_rows[row - _firstRow], (left + right) / 2, (next - y) * direction);
        else
            AddCrossing(row, left, right, (next - y) * direction);
        y = next;
        x = nextX;
    }
    _bottom = std::max(_bottom, row);
}

template <class Paint>
void Surface::FillRows(float opacity, Paint paint) {
    // Kept apart from the members, since the compiler has to assume that writing a pixel may change any of those.
    const int width = _width;
    Pixel* const pixels = _pixels;
    float* const sums = _sums.data();
    uint64_t* const stepped = _stepped.data();
    // Marks a pixel and the next one, which may lie in the next word.
    const auto markPair = [stepped](unsigned x) {
        stepped[x / 64] |= uint64_t{3} << x % 64;
        stepped[x / 64 + 1] |= uint64_t{x % 64 == 63};
    };

    for (int y = _top; y < _bottom; ++y) {
        int runStart = width;
        int lastStepped = 0;
        std::vector<Step>& steps = _rows[y - _firstRow];
        for (const Step& step : steps) {
            sums[step.X] += step.Here;
            sums[step.X + 1] += step.Next;
            markPair(static_cast<unsigned>(step.X));
            runStart = std::min(runStart, step.X);
            lastStepped = std::max(lastStepped, step.X + 1);
        }
        steps.clear();

        paint.StartRow(y);
        Pixel* const row = pixels + static_cast<ptrdiff_t>(y) * width;
        // The next rows of a shape mostly lie below this one's, and fetching them early hides the wait for memory.
        if (y + RowsAhead < _bottom) {
            const Pixel* ahead = row + static_cast<ptrdiff_t>(RowsAhead) * width;
            for (int x = runStart; x < std::min(lastStepped, width); x += 16)
                __builtin_prefetch(ahead + x, 1);
        }
        float coverage = 0;
        for (unsigned word = static_cast<unsigned>(runStart) / 64; word <= static_cast<unsigned>(lastStepped) / 64;
             ++word) {
            for (uint64_t bits = std::exchange(stepped[word], 0); bits != 0; bits &= bits - 1) {
                const int x = static_cast<int>(word * 64 + static_cast<unsigned>(std::countr_zero(bits)));
                const int left = std::exchange(runStart, x);
                const int right = std::min(x, width);
                const auto share = static_cast<uint32_t>(Within(std::abs(coverage), 1) * opacity * Whole + 0.5f);
                if (share != 0 && left < right)
                    paint.Run(row + left, left, right - left, share);
                coverage += std::exchange(sums[x], 0);
            }
        }
    }
}

} // namespace engine::svg
