#pragma once

#include "engine/platform/Display.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

struct SpriteData;

namespace svg {
class Drawing;
}

/// A sprite read and cut into shapes for one width, ready to be drawn a band of rows at a time. Bands of a picture may
/// be drawn on several threads at once, for they share nothing but the shapes they read.
class SvgDrawing {
public:
    /// A picture is cut into bands of about this many pixels, and drawn on a thread for each so many, up to a most.
    static constexpr int64_t PixelsPerBand = 1 << 16;
    static constexpr int64_t PixelsPerThread = 1 << 18;
    static constexpr int MostThreads = 8;

    /// Throws if the sprite holds what cannot be drawn.
    SvgDrawing(const SpriteData& sprite, int width);
    SvgDrawing(SvgDrawing&&) noexcept;
    SvgDrawing& operator=(SvgDrawing&&) noexcept;
    ~SvgDrawing();

    int Width() const { return _width; }
    /// Follows from the drawing's proportions, rounded up.
    int Height() const { return _height; }
    int64_t Pixels() const { return int64_t{_width} * _height; }
    /// Clears the rows from `top` up to `bottom` of a picture of the drawing's size, and draws them.
    void DrawRows(Pixel* pixels, int top, int bottom) const;

private:
    std::unique_ptr<svg::Drawing> _drawing;
    int _width = 0;
    int _height = 0;
};

/// Draws each drawing into the pixels beside it, on a few threads that share the bands of all of them.
void DrawAtOnce(std::span<const SvgDrawing* const> drawings, std::span<Pixel* const> pictures);

/// Draws the part of SVG that our art is made of, which docs/canvas.md lists.
/// The height follows from the drawing's proportions, rounded up. The picture's memory is used again, so it may
/// hold spare pixels after its last row.
void RasterizeSvg(const SpriteData& sprite, int width, Bitmap& picture);

} // namespace engine
