#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int PageSize = 4096;
constexpr int LargestPacked = 1024;
constexpr float LargestPicture = 4000;
constexpr float LargestGlyph = 400;
constexpr int FramesKept = 1800;
constexpr float OutlineSteps = 200;

// Pictures are made in steps of √2, so that a growing object needs only a few. Small ones are made somewhat larger
// than they are shown, because filtering them down keeps edges crisp wherever they fall between pixels.
constexpr float Oversampling = 1.3f;
constexpr float LargestOversampled = 512;

int StepFor(float pixels) {
    const float wanted = pixels < LargestOversampled ? pixels * Oversampling : pixels * 0.95f;
    return math::CeilToInt(2 * std::log2(math::Clamp(wanted, 8.0f, LargestPicture)));
}

float PixelsAt(int step) {
    return std::min(std::exp2(static_cast<float>(step) / 2), LargestPicture);
}

void Recolor(Bitmap& bitmap, Atlas::Variant variant) {
    if (variant == Atlas::Variant::Normal)
        return;
    for (Pixel& pixel : bitmap.Pixels) {
        const auto gray = static_cast<uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256);
        pixel[0] = pixel[1] = pixel[2] = variant == Atlas::Variant::Gray ? gray : pixel[3];
    }
}

/// Thickens a glyph by stamping a disc on every pixel of its edge, and leaves a clear margin around it.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius) {
    const Bitmap& source = glyph.Picture;
    const int margin = math::CeilToInt(radius) + 1;
    Bitmap grown{source.Width + 2 * margin, source.Height + 2 * margin};
    grown.Pixels.resize(static_cast<size_t>(grown.Width * grown.Height));
    const auto coverage = [&](int x, int y) -> int {
        return x >= 0 && y >= 0 && x < source.Width && y < source.Height ? source.At(x, y)[3] : 0;
    };
    const auto stamp = [&](int x, int y, int reach) {
        const float edge = radius + static_cast<float>(coverage(x, y)) / 255;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const auto alpha =
                    static_cast<uint8_t>(math::Clamp01(edge - std::sqrt(static_cast<float>(dx * dx + dy * dy))) * 255);
                Pixel& pixel = grown.Pixels[static_cast<size_t>((y + margin + dy) * grown.Width + x + margin + dx)];
                if (alpha > pixel[3])
                    pixel.fill(alpha);
            }
        }
    };
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            const int around =
                std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)});
            if (coverage(x, y) > 0)
                stamp(x, y, around < 128 ? margin - 1 : 0);
        }
    }
    return {std::move(grown), glyph.Left - margin, glyph.Top + margin};
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour in the atlas.
Bitmap WithBorder(const Bitmap& inner) {
    Bitmap outer{inner.Width + 2, inner.Height + 2};
    outer.Pixels.reserve(static_cast<size_t>(outer.Width * outer.Height));
    for (int y = -1; y <= inner.Height; ++y) {
        const auto row = inner.Pixels.begin() + math::Clamp(y, 0, inner.Height - 1) * inner.Width;
        outer.Pixels.push_back(*row);
        outer.Pixels.insert(outer.Pixels.end(), row, row + inner.Width);
        outer.Pixels.push_back(row[inner.Width - 1]);
    }
    return outer;
}

} // namespace

Atlas::Atlas(IDisplay& display, IRasterizer& rasterizer)
    : _display(display), _rasterizer(rasterizer), _page(display.CreateTexture(PageSize, PageSize, false)) {}

AtlasRegion Atlas::Get(const Sprite& sprite, float scale, Variant variant) {
    const SpriteKey key =
        sprite ? SpriteKey(&sprite.Data(), StepFor(std::max(sprite.Size().x, sprite.Size().y) * scale), variant)
               : SpriteKey();
    if (const auto packed = _sprites.find(key); packed != _sprites.end())
        return packed->second;
    if (const auto large = _large.find(key); large != _large.end()) {
        large->second.LastShown = _frame;
        return large->second.Region;
    }
    return AddSprite(key);
}

AtlasRegion Atlas::AddSprite(const SpriteKey& key) {
    const auto& [sprite, step, variant] = key;
    if (!sprite)
        return _sprites[key] = Pack({1, 1, {Pixel{255, 255, 255, 255}}});

    const float aspect = sprite->Size.y / sprite->Size.x;
    const int width = std::max(1, math::FloorToInt(PixelsAt(step) / std::max(aspect, 1.0f)));
    Bitmap bitmap = _rasterizer.RasterizeSvg(sprite->Svg, width);
    Recolor(bitmap, variant);

    const bool isLarge = std::max(bitmap.Width, bitmap.Height) > LargestPacked;
    std::unique_ptr<ITexture> own = isLarge ? _display.CreateTexture(bitmap.Width, bitmap.Height, false) : nullptr;
    AtlasRegion region = isLarge ? AtlasRegion{own.get(), {0, 1}, {1, -1}} : Pack(bitmap);

    // The bitmap's size was rounded up, so the drawing covers only its upper left part.
    const Vector2 covered =
        glm::min(Vector2(1, aspect) * static_cast<float>(width) / Vector2(bitmap.Width, bitmap.Height), Vector2(1));
    region.UvOrigin.y += region.UvSpan.y * (1 - covered.y);
    region.UvSpan *= covered;

    if (!isLarge)
        return _sprites[key] = region;
    own->Write(0, 0, bitmap);
    _large[key] = {std::move(own), region, _frame};
    return region;
}

AtlasRegion Atlas::Get(Font font, char32_t character, float size, float outline) {
    const int step = StepFor(std::min(size, LargestGlyph / 2));
    const int outlineStep = math::RoundToInt(math::Clamp01(outline) * OutlineSteps);
    const GlyphKey key(font, character, step, outlineStep);
    if (const auto known = _glyphs.find(key); known != _glyphs.end())
        return known->second;

    const float pixels = PixelsAt(step);
    const GlyphBitmap glyph = Grow(_rasterizer.RasterizeGlyph(font, character, pixels),
                                   pixels * static_cast<float>(outlineStep) / OutlineSteps);
    AtlasRegion region = Pack(glyph.Picture);
    region.Bounds = {Vector2(glyph.Left, glyph.Top - glyph.Picture.Height) / pixels,
                     Vector2(glyph.Left + glyph.Picture.Width, glyph.Top) / pixels};
    return _glyphs[key] = region;
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
    const Bitmap bordered = WithBorder(bitmap);
    Shelf& shelf = ShelfFor(bordered.Width, bordered.Height);
    const int left = std::exchange(shelf.Used, shelf.Used + bordered.Width);
    _page->Write(left, shelf.Top, bordered);
    const float texel = 1.0f / PageSize;
    return {_page.get(), Vector2(left + 1, shelf.Top + 1 + bitmap.Height) * texel,
            Vector2(bitmap.Width, -bitmap.Height) * texel};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 + 8 && shelf.Used + width <= PageSize)
            return shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    const int roundedHeight = (height + 7) / 8 * 8;
    if (top + roundedHeight <= PageSize)
        return _shelves.emplace_back(Shelf{top, roundedHeight});
    Clearing.Invoke();
    _sprites.clear();
    _glyphs.clear();
    _shelves = {Shelf{0, roundedHeight}};
    return _shelves.back();
}

void Atlas::EndFrame() {
    ++_frame;
    std::erase_if(_large, [this](const auto& entry) { return _frame - entry.second.LastShown > FramesKept; });
}

} // namespace engine
