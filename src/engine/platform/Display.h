#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Red, green, blue and alpha, the first three already multiplied by the last.
using Pixel = std::array<uint8_t, 4>;

/// Pixels in rows, the top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Pixel At(int x, int y) const { return Pixels.at(static_cast<size_t>(y * Width + x)); }
};

/// Rows of pixels held elsewhere: those of a bitmap, or a part of a larger buffer.
struct BitmapView {
    BitmapView(int width, int height, const Pixel* pixels) : Width(width), Height(height), Pixels(pixels) {}
    BitmapView(const Bitmap& bitmap) : BitmapView(bitmap.Width, bitmap.Height, bitmap.Pixels.data()) {}

    int Width;
    int Height;
    const Pixel* Pixels;
};

enum class Font { Display, Body };
DESCRIBE_ENUM(Font, Display, Body)

/// A white glyph. `Left` and `Top` lead from the pen on the baseline to the picture's upper left corner, y up.
struct GlyphBitmap {
    Bitmap Picture;
    int Left = 0;
    int Top = 0;
};

/// Turns glyphs into pixels, and measures text. It needs no display.
class IRasterizer {
public:
    virtual ~IRasterizer() = default;

    /// `size` is the font size in pixels.
    virtual GlyphBitmap RasterizeGlyph(Font font, char32_t character, float size) = 0;
    /// How far the pen moves when `next` (0 for nothing) follows, as a fraction of the font size.
    virtual float Advance(Font font, char32_t character, char32_t next) = 0;
    /// As a fraction of the font size.
    virtual float CapitalHeight(Font font) = 0;
};

/// A picture held by the display.
class ITexture {
public:
    virtual ~ITexture() = default;
    virtual void Write(int x, int y, BitmapView pixels) = 0;
};

/// Positions (pixels) and texture coordinates (fractions) count from the upper left corner.
struct DisplayVertex {
    Vector2 Position;
    Pixel Color{};
    Vector2 Uv;
};

/// Draws textured triangles with premultiplied alpha, so that a vertex with no alpha adds its light.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual std::unique_ptr<ITexture> CreateTexture(int width, int height, bool isTarget) = 0;
    /// Clears a target texture, or the screen for null, and sends what is drawn next to it.
    virtual void Begin(ITexture* target, Pixel background) = 0;
    virtual void Draw(ITexture& texture, std::span<const DisplayVertex> triangles, const Rect& clip) = 0;
    /// What has been drawn since `Begin`.
    virtual Bitmap ReadPixels() = 0;
    virtual void SavePng(const Bitmap& bitmap, const std::string& file) = 0;
    /// False for a window that nobody can see, as with no desktop: nobody can answer what it shows.
    virtual bool IsWatched() { return true; }
};

} // namespace engine
