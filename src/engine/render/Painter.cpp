/*
 * Turns sprites, glyphs and meshes into tinted triangles and batches them for the display. Prepare
 * sets the view, alpha and clip for the draws after it, and Add appends their triangles to the
 * batch. Flush sends it when the texture or clip changes or the atlas is about to be overwritten,
 * and the caller ends with a Flush for the rest.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"

namespace engine {
namespace {

uint8_t ToByte(float fraction) {
    return static_cast<uint8_t>(math::Clamp01(fraction) * 255 + 0.5f);
}

} // namespace

// Waiting vertices point into the atlas's present contents, so they are drawn before it clears.
Painter::Painter(IDisplay& display, Atlas& atlas, Vector2 targetSize)
    : _display(display),
      _atlas(atlas),
      _targetSize(targetSize),
      _clip{Vector2(), targetSize},
      _atlasClearing(atlas.Clearing.Subscribe([this] { Flush(); })) {}

std::array<MeshVertex, 6> Painter::Quad(const Plane& plane, const Rect& area, const Rect& part) {
    const MeshVertex lowerLeft{plane(area.Min), part.Min};
    const MeshVertex lowerRight{plane({area.Max.x, area.Min.y}), {part.Max.x, part.Min.y}};
    const MeshVertex upperLeft{plane({area.Min.x, area.Max.y}), {part.Min.x, part.Max.y}};
    const MeshVertex upperRight{plane(area.Max), part.Max};
    return {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft};
}

void Painter::DrawSprite(const Sprite& sprite, const Plane& plane, const Rect& area, const Paint& paint) {
    // A 50 by 50 sprite shown at 200 by 100 pixels has scales 4 and 2, and is made at min(4, 1.5 *
    // 2) = 3.
    const Vector2 scale = sprite ? glm::abs(plane.Scale() * area.Size()) / sprite.Size() : Vector2(1);
    // A picture stretched one way is made for its short side, which would otherwise shimmer.
    DrawMesh(sprite, Quad(plane, area), std::min(std::max(scale.x, scale.y), 1.5f * std::min(scale.x, scale.y)), paint);
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> triangles, float scale, const Paint& paint) {
    if (paint.Tint.A <= 0 || !IsVisible(triangles))
        return;
    const auto layer = [&](Atlas::Variant variant, Color tint, bool isAdditive) {
        // The region is used before the next Get, which may make it stale.
        Add(_atlas.Get(sprite, scale, variant), triangles, tint, isAdditive);
    };
    // On an opaque sprite, a grayscale of 0.3 lays gray at alpha 0.3 over the full colours, a mix
    // of 70 to 30.
    if (paint.Grayscale < 1)
        layer(Atlas::Variant::Normal, paint.Tint, paint.IsAdditive);
    if (paint.Grayscale > 0)
        layer(Atlas::Variant::Gray, paint.Tint.WithAlpha(paint.Tint.A * paint.Grayscale), paint.IsAdditive);
    if (const Color& added = paint.Added; (added.R + added.G + added.B) * added.A > 0)
        layer(Atlas::Variant::Silhouette, added.WithAlpha(added.A * paint.Tint.A), true);
}

void Painter::DrawGlyph(Font font, char32_t character, const Plane& plane, Vector2 pen, float size, float outline,
                        Color color) {
    // A generous box, 80 to 140 for a pen at 100 and size 20, tested before the atlas has to
    // rasterise the glyph.
    const Rect roughly{pen - size, pen + size * 2};
    if (color.A <= 0 || size <= 0 || !IsVisible(Quad(plane, roughly)))
        return;
    const Vector2 scale = plane.Scale();
    const AtlasRegion region = _atlas.Get(font, character, size * std::max(scale.x, scale.y), outline / size);
    Add(region, Quad(plane, {pen + region.Bounds.Min * size, pen + region.Bounds.Max * size}), color, false);
}

void Painter::DrawTexture(ITexture& texture, const Plane& plane, const Rect& area, Color tint) {
    // Flips the picture: the area's bottom reads v 1 and its top v 0.
    Add({&texture, {0, 1}, {1, -1}}, Quad(plane, area), tint, false);
}

void Painter::Prepare(const Projection& view, float alpha, const Rect& clip) {
    const Rect within{glm::max(clip.Min, Vector2()), glm::min(clip.Max, _targetSize)};
    // Waiting vertices belong to the old clip. View and alpha need no flush, being already worked
    // into them.
    if (within != _clip)
        Flush();
    _view = view;
    _alpha = alpha;
    _clip = within;
}

void Painter::Flush() {
    if (_vertices.empty())
        return;
    // The display counts y downward: on a target 100 high, a clip from 10 to 30 becomes 70 to 90.
    _display.Draw(*_texture, _vertices,
                  {{_clip.Min.x, _targetSize.y - _clip.Max.y}, {_clip.Max.x, _targetSize.y - _clip.Min.y}});
    _vertices.clear();
    ++_drawCalls;
}

bool Painter::IsVisible(std::span<const MeshVertex> triangles) const {
    // Starts inside out, so the first vertex sets both, and an empty mesh stays invisible.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const MeshVertex& vertex : triangles) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    min = glm::max(min, _clip.Min);
    max = glm::min(max, _clip.Max);
    return _alpha > 0 && min.x < max.x && min.y < max.y;
}

void Painter::Add(const AtlasRegion& region, std::span<const MeshVertex> triangles, Color tint, bool isAdditive) {
    // Flush draws with _texture, so it must run before the new one is stored.
    if (region.Texture != _texture)
        Flush();
    _texture = region.Texture;
    for (const MeshVertex& vertex : triangles) {
        const Color color = tint * vertex.Tint;
        // Colour is multiplied by alpha here. White at half alpha becomes 128 in all four
        // channels; an additive vertex has alpha 0 instead, so it covers nothing and can share a
        // batch with ordinary ones.
        const float alpha = math::Clamp01(color.A) * _alpha;
        _vertices.push_back(
            {{vertex.Position.x, _targetSize.y - vertex.Position.y},
             {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha),
              ToByte(isAdditive ? 0 : alpha)},
             region.UvOrigin + region.UvSpan * Vector2(math::Clamp01(vertex.Uv.x), math::Clamp01(vertex.Uv.y))});
    }
}

} // namespace engine
