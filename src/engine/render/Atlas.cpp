#include "engine/render/Atlas.h"

#include "engine/core/AtOnce.h"
#include "engine/svg/Svg.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr int PageSize = 4096;
/// With larger ones, a stack of a few windows fills the page, and starting it afresh stalls a frame.
constexpr int LargestPacked = 300;
constexpr float LargestPicture = 4000;
constexpr float LargestGlyph = 400;
constexpr int FramesKept = 1800;
constexpr float OutlineSteps = 200;

// Pictures are made in steps of √2, so that a growing object needs only a few. Small ones are made somewhat larger
// than they are shown, because filtering them down keeps edges crisp wherever they fall between pixels.
constexpr float Oversampling = 1.3f;
constexpr float LargestOversampled = 512;

// What is blown up far beyond its own size is a glow or rays of light, whose blur nobody sees but whose cost would
// stall a frame. It stops growing at the greater of these.
constexpr float MostEnlarged = 2;
constexpr float LargestEnlarged = 1024;

int StepFor(float pixels) {
    const float wanted = pixels < LargestOversampled ? pixels * Oversampling : pixels * 0.95f;
    return math::CeilToInt(2 * std::log2(math::Clamp(wanted, 8.0f, LargestPicture)));
}

float PixelsAt(int step) {
    return std::min(std::exp2(static_cast<float>(step) / 2), LargestPicture);
}

void Recolor(std::span<Pixel> pixels, Atlas::Variant variant) {
    if (variant == Atlas::Variant::Normal)
        return;
    for (Pixel& pixel : pixels) {
        const auto gray = static_cast<uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256);
        pixel[0] = pixel[1] = pixel[2] = variant == Atlas::Variant::Gray ? gray : pixel[3];
    }
}

/// For each pixel of a square around a disc: how far inside the disc it lies, in 255ths of a pixel.
std::vector<int16_t> DiscDepths(float radius, int reach) {
    std::vector<int16_t> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            depths.push_back(static_cast<int16_t>(math::Clamp(radius - glm::length(Vector2(x, y)), -1.0f, 1.0f) * 255));
    }
    return depths;
}

/// Thickens a glyph by stamping a disc on every pixel of its edge, and leaves a clear margin around it.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius) {
    const Bitmap& source = glyph.Picture;
    const int margin = math::CeilToInt(radius) + 1;
    const int width = source.Width + 2 * margin;
    const int height = source.Height + 2 * margin;
    std::vector<int16_t> coverage(static_cast<size_t>(width * height));
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x)
            coverage[(y + margin) * width + x + margin] = source.Pixels[y * source.Width + x][3];
    }

    const int reach = margin - 1;
    const int side = 2 * reach + 1;
    const std::vector<int16_t> disc = DiscDepths(radius, reach);
    std::vector<int16_t> alpha(coverage.size());
    for (int i = margin * width; i < (height - margin) * width; ++i) {
        const int16_t own = coverage[i];
        if (own == 0)
            continue;
        alpha[i] = std::max(alpha[i], static_cast<int16_t>(own + disc[disc.size() / 2]));
        if (std::min({coverage[i - 1], coverage[i + 1], coverage[i - width], coverage[i + width]}) >= 128)
            continue;
        for (int y = 0; y < side; ++y) {
            int16_t* row = &alpha[i + (y - reach) * width - reach];
            for (int x = 0; x < side; ++x)
                row[x] = std::max(row[x], static_cast<int16_t>(own + disc[y * side + x]));
        }
    }

    Bitmap grown{width, height, std::vector<Pixel>(alpha.size())};
    for (size_t i = 0; i < alpha.size(); ++i)
        grown.Pixels[i].fill(static_cast<uint8_t>(std::min<int>(alpha[i], 255)));
    return {std::move(grown), glyph.Left - margin, glyph.Top + margin};
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour in the atlas.
Bitmap WithBorder(BitmapView inner) {
    Bitmap outer{inner.Width + 2, inner.Height + 2};
    outer.Pixels.reserve(static_cast<size_t>(outer.Width * outer.Height));
    for (int y = -1; y <= inner.Height; ++y) {
        const Pixel* const row = inner.Pixels + math::Clamp(y, 0, inner.Height - 1) * inner.Width;
        outer.Pixels.push_back(*row);
        outer.Pixels.insert(outer.Pixels.end(), row, row + inner.Width);
        outer.Pixels.push_back(row[inner.Width - 1]);
    }
    return outer;
}

} // namespace

Atlas::Atlas(IDisplay& display, IRasterizer& rasterizer)
    : _display(display), _rasterizer(rasterizer), _page(display.CreateTexture(PageSize, PageSize, false)) {
    _scratch.Pixels.reserve(size_t{PageSize} * PageSize);
}

AtlasRegion Atlas::Get(const Sprite& sprite, float scale, Variant variant) {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float pixels = std::min(side * scale, std::max(side * MostEnlarged, LargestEnlarged));
    const SpriteData* data = sprite ? &sprite.Data() : nullptr;
    const SpriteKey key = data ? SpriteKey(data->Serial, StepFor(pixels), variant) : SpriteKey();
    if (const auto packed = _sprites.find(key); packed != _sprites.end())
        return packed->second;
    if (const auto large = _large.find(key); large != _large.end()) {
        large->second.LastShown = _frame;
        return large->second.Region;
    }
    if (!data)
        return _sprites[key] = Pack(Bitmap{1, 1, {Pixel{255, 255, 255, 255}}});
    if (!_isGathering) {
        RasterizeSvg(*data, WidthFor(*data, key), _scratch);
        Recolor(std::span(_scratch.Pixels).first(static_cast<size_t>(_scratch.Width * _scratch.Height)), variant);
        return Store(*data, key, _scratch);
    }
    if (std::ranges::find(_gathered, key, &Wanted::Key) == _gathered.end())
        _gathered.push_back({key, data});
    return {_page.get()};
}

void Atlas::Gather() {
    _isGathering = true;
}

void Atlas::StopGathering() {
    _isGathering = false;
    _gathered.clear();
}

bool Atlas::DrawGathered() {
    _isGathering = false;
    if (_gathered.empty())
        return false;
    const std::vector<Wanted> gathered = std::exchange(_gathered, {});
    std::vector<std::optional<SvgDrawing>> drawings(gathered.size());
    DoAtOnce(static_cast<int>(gathered.size()), ThreadsFor(std::ssize(gathered), 1, SvgDrawing::MostThreads),
             [&](int i) {
                 // One that cannot be drawn is tried again when it is next shown, and that reports why.
                 try {
                     drawings[i].emplace(*gathered[i].Sprite, WidthFor(*gathered[i].Sprite, gathered[i].Key));
                 } catch (const std::exception&) {
                 }
             });

    // The pictures lie one after another in the scratch buffer, as many at a time as the memory it has already
    // touched holds, since fresh memory would cost more than the drawing.
    for (size_t first = 0; first < gathered.size();) {
        const size_t room =
            std::max(_scratch.Pixels.size(), drawings[first] ? static_cast<size_t>(drawings[first]->Pixels()) : 0);
        _scratch.Pixels.resize(room);
        std::vector<const SvgDrawing*> batch;
        std::vector<Pixel*> places;
        size_t used = 0;
        size_t end = first;
        for (; end < gathered.size(); ++end) {
            if (!drawings[end])
                continue;
            const auto size = static_cast<size_t>(drawings[end]->Pixels());
            if (used + size > room)
                break;
            batch.push_back(&*drawings[end]);
            places.push_back(_scratch.Pixels.data() + used);
            used += size;
        }
        DrawAtOnce(batch, places);
        for (size_t i = first, drawn = 0; i < end; ++i) {
            if (!drawings[i])
                continue;
            const SvgDrawing& drawing = *drawings[i];
            Pixel* const pixels = places[drawn++];
            Recolor(std::span(pixels, static_cast<size_t>(drawing.Pixels())), std::get<2>(gathered[i].Key));
            Store(*gathered[i].Sprite, gathered[i].Key, {drawing.Width(), drawing.Height(), pixels});
        }
        first = end;
    }
    return true;
}

int Atlas::WidthFor(const SpriteData& sprite, const SpriteKey& key) {
    const float aspect = sprite.Size.y / sprite.Size.x;
    return std::max(1, math::FloorToInt(PixelsAt(std::get<1>(key)) / std::max(aspect, 1.0f)));
}

AtlasRegion Atlas::Store(const SpriteData& sprite, const SpriteKey& key, BitmapView picture) {
    const bool isLarge = std::max(picture.Width, picture.Height) > LargestPacked;
    std::unique_ptr<ITexture> own = isLarge ? _display.CreateTexture(picture.Width, picture.Height, false) : nullptr;
    AtlasRegion region = isLarge ? AtlasRegion{own.get(), {0, 1}, {1, -1}} : Pack(picture);

    // The picture's height was rounded up, so the drawing covers only its upper part.
    const float aspect = sprite.Size.y / sprite.Size.x;
    const Vector2 covered = glm::min(Vector2(1, aspect) * static_cast<float>(WidthFor(sprite, key)) /
                                         Vector2(picture.Width, picture.Height),
                                     Vector2(1));
    region.UvOrigin.y += region.UvSpan.y * (1 - covered.y);
    region.UvSpan *= covered;

    if (!isLarge)
        return _sprites[key] = region;
    own->Write(0, 0, picture);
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

AtlasRegion Atlas::Pack(BitmapView bitmap) {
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
