#include "engine/svg/Surface.h"

#include <bit>
#include <cstring>
#include <utility>

namespace engine::svg {
namespace {

// Pixels are blended as whole words, two channels at a time.
static_assert(std::endian::native == std::endian::little);
constexpr uint32_t EvenChannels = 0x00ff00ff;
constexpr uint32_t Whole = 256;

uint32_t Scaled(uint32_t color, uint32_t share) {
    return ((color & EvenChannels) * share >> 8 & EvenChannels) | ((color >> 8 & EvenChannels) * share & ~EvenChannels);
}

void Blend(Pixel& pixel, uint32_t color) {
    uint32_t word = 0;
    std::memcpy(&word, &pixel, sizeof word);
    word = color + Scaled(word, Whole - (color >> 24));
    std::memcpy(&pixel, &word, sizeof word);
}

void FillPlain(std::span<Pixel> run, uint32_t color) {
    if (color >> 24 == 255) {
        for (Pixel& pixel : run)
            std::memcpy(&pixel, &color, sizeof color);
    } else {
        for (Pixel& pixel : run)
            Blend(pixel, color);
    }
}

/// Unlike `std::clamp`, it turns NaN into zero.
float Within(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

Surface::Surface(Bitmap& bitmap)
    : _bitmap(bitmap),
      _rows(static_cast<size_t>(bitmap.Height)),
      _sums(static_cast<size_t>(bitmap.Width) + 2),
      _stepped(_sums.size() / 64 + 1) {}

void Surface::Fill(const std::vector<Contour>& contours, const Brush& brush) {
    _top = _bitmap.Height;
    _bottom = 0;
    for (const Contour& contour : contours) {
        Vector2 previous = contour.Points.back();
        for (const Vector2& point : contour.Points)
            AddEdge(std::exchange(previous, point), point);
    }
    for (int y = _top; y < _bottom; ++y)
        FillRow(y, brush);
}

void Surface::AddEdge(Vector2 from, Vector2 to) {
    const float direction = from.y < to.y ? 1 : -1;
    if (direction < 0)
        std::swap(from, to);
    float y = Within(from.y, static_cast<float>(_bitmap.Height));
    const float end = Within(to.y, static_cast<float>(_bitmap.Height));
    const float slope = (to.x - from.x) / (to.y - from.y);
    const auto xAt = [&](float at) { return from.x + (at - from.y) * slope; };

    int row = static_cast<int>(y);
    _top = std::min(_top, row);
    for (; y < end; ++row) {
        const float next = std::min(static_cast<float>(row + 1), end);
        AddCrossing(_rows[row], std::min(xAt(y), xAt(next)), std::max(xAt(y), xAt(next)), (next - y) * direction);
        y = next;
    }
    _bottom = std::max(_bottom, row);
}

/// Shares the coverage that an edge brings to a row among the pixels that it crosses there.
void Surface::AddCrossing(std::vector<Step>& row, float left, float right, float coverage) const {
    const auto width = static_cast<float>(_bitmap.Width);
    const auto addInPixel = [&](float middle, float part) {
        const int x = static_cast<int>(middle);
        const float beyond = part * (middle - static_cast<float>(x));
        row.push_back({x, part - beyond});
        row.push_back({x + 1, beyond});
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
    for (float x = first; x < last;) {
        const float next = std::min(static_cast<float>(static_cast<int>(x) + 1), last);
        addInPixel((x + next) / 2, (next - x) * perPixel);
        x = next;
    }
}

void Surface::FillRow(int y, const Brush& brush) {
    int lastStepped = 0;
    int runStart = _bitmap.Width;
    for (const auto& [x, coverage] : _rows[y]) {
        _sums[x] += coverage;
        _stepped[x / 64] |= uint64_t{1} << x % 64;
        runStart = std::min(runStart, x);
        lastStepped = std::max(lastStepped, x);
    }
    _rows[y].clear();

    float coverage = 0;
    for (int word = runStart / 64; word <= lastStepped / 64; ++word) {
        for (uint64_t bits = std::exchange(_stepped[word], 0); bits != 0; bits &= bits - 1) {
            const int x = word * 64 + std::countr_zero(bits);
            FillRun(y, std::exchange(runStart, x), std::min(x, _bitmap.Width), coverage, brush);
            coverage += std::exchange(_sums[x], 0);
        }
    }
}

void Surface::FillRun(int y, int left, int right, float coverage, const Brush& brush) {
    const auto share = static_cast<uint32_t>(Within(std::abs(coverage), 1) * brush.Opacity * Whole + 0.5f);
    if (share == 0 || left >= right)
        return;
    const std::span run(&_bitmap.Pixels[static_cast<size_t>(y * _bitmap.Width + left)],
                        static_cast<size_t>(right - left));
    const Pixel* colors = brush.Colors.data();
    const auto colorAt = [&](float position) {
        return std::bit_cast<uint32_t>(colors[static_cast<int>(Within(position, 1) * (Brush::GradientSteps - 1))]);
    };
    if (brush.Colors.size() == 1)
        return FillPlain(run, Scaled(colorAt(0), share));

    Vector2 place = Apply(brush.ToGradient, Vector2(left, y) + 0.5f);
    const Vector2 step(brush.ToGradient[0]);
    if (!brush.IsRadial && step.x == 0)
        return FillPlain(run, Scaled(colorAt(place.x), share));
    const bool isRadial = brush.IsRadial;
    for (Pixel& pixel : run) {
        const uint32_t color = colorAt(isRadial ? glm::length(place) : place.x);
        if (share == Whole && color >> 24 == 255)
            std::memcpy(&pixel, &color, sizeof color);
        else if (color != 0)
            Blend(pixel, share == Whole ? color : Scaled(color, share));
        place += step;
    }
}

} // namespace engine::svg
