/*
 * Builds triangles in an object's local rectangle, trims them along straight lines and maps them
 * onto the object's plane for the painter. Image picks one layout, trying tiled, kept aspect,
 * cover, sliced and plain in that order, and then applies a partial fill. Cutout surrounds a hole
 * with triangles and uses the same trimming to stay within its rectangle, while RawImage draws its
 * texture without a mesh of its own.
 */
#include "engine/canvas/Image.h"

#include "engine/render/Frame.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float MostTilesAcross = 256;

/// Triangles in the rectangle's own space.
using Mesh = std::vector<MeshVertex>;

void AddQuad(Mesh& mesh, const Rect& area, const Rect& part) {
    // Leaves out quads without an area, such as the side slices of a sprite that has no border
    // there.
    if (area.Max.x <= area.Min.x || area.Max.y <= area.Min.y)
        return;
    const auto quad = Painter::Quad({}, area, part);
    mesh.insert(mesh.end(), quad.begin(), quad.end());
}

/// Returns the scale of the border, which shrinks evenly in a rectangle too small for it.
float AddSlices(Mesh& mesh, const Rect& area, const SpriteData& sprite, float scale) {
    const Vector2 before(sprite.Border.x, sprite.Border.w);
    const Vector2 after(sprite.Border.z, sprite.Border.y);
    // Borders of 20 and 20 in a width of 30 fit at 0.75, and the smallest factor is used on both
    // axes so that corners keep their shape. The lower bound avoids dividing by zero on an axis
    // without borders.
    const Vector2 fitting = area.Size() / glm::max(before + after, Vector2(0.001f));
    scale = std::min({scale, fitting.x, fitting.y});
    const std::array cuts{area.Min, area.Min + before * scale, area.Max - after * scale, area.Max};
    const std::array uvs{Vector2(0), before / sprite.Size, Vector2(1) - after / sprite.Size, Vector2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            AddQuad(mesh, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
    return scale;
}

void AddTiles(Mesh& mesh, const Rect& area, Vector2 tile) {
    // Limits the size of the mesh: a tile of 1 in an area 1024 wide grows to 4, which makes 256
    // across.
    tile = glm::max(tile, area.Size() / MostTilesAcross);
    const Vector2 count = area.Size() / tile;
    for (int y = 0; y < math::CeilToInt(count.y); ++y) {
        for (int x = 0; x < math::CeilToInt(count.x); ++x) {
            const Vector2 min = area.Min + Vector2(x, y) * tile;
            // The last column and row end at the area's edge, and their part of the sprite shrinks
            // to match: a width of 250 with tiles of 100 gets two whole tiles and a half.
            const Vector2 max = glm::min(area.Min + Vector2(x + 1, y + 1) * tile, area.Max);
            AddQuad(mesh, {min, max}, {Vector2(), (max - min) / tile});
        }
    }
}

/// The part of the mesh on the side of `point` that `normal` points to.
Mesh Cut(const Mesh& mesh, Vector2 point, Vector2 normal) {
    Mesh kept;
    Mesh polygon;
    for (size_t first = 0; first < mesh.size(); first += 3) {
        polygon.clear();
        for (size_t corner = 0; corner < 3; ++corner) {
            const MeshVertex& from = mesh[first + corner];
            const MeshVertex& to = mesh[first + (corner + 1) % 3];
            const float fromSide = glm::dot(from.Position - point, normal);
            const float toSide = glm::dot(to.Position - point, normal);
            // Corners on the kept side stay, and an edge that crosses the line adds the crossing
            // point. From 3 on the kept side to 1 beyond the line, t is 0.75. The two sides differ
            // in sign here, so the divisor can't be zero.
            if (fromSide >= 0)
                polygon.push_back(from);
            if ((fromSide >= 0) != (toSide >= 0)) {
                const float t = fromSide / (fromSide - toSide);
                polygon.push_back({math::Lerp(from.Position, to.Position, t), math::Lerp(from.Uv, to.Uv, t)});
            }
        }
        // A cut triangle leaves at most four corners, which are fanned out from the first one.
        // With none left the loop adds nothing.
        for (size_t last = 2; last < polygon.size(); ++last)
            kept.insert(kept.end(), {polygon[0], polygon[last - 1], polygon[last]});
    }
    return kept;
}

/// `side` is 1 for clockwise and -1 for anticlockwise.
Mesh CutSector(const Mesh& mesh, Vector2 center, float amount, float side) {
    const float angle = amount * 2 * math::Pi;
    // The sector starts at the top. For a clockwise quarter the first half is the right side and
    // this normal is (0, 1), which leaves the upper right quadrant.
    const Vector2 behindHand(-std::cos(angle) * side, std::sin(angle));
    Mesh firstHalf = Cut(mesh, center, {side, 0});
    if (amount <= 0.5f)
        return Cut(firstHalf, center, behindHand);
    // Beyond one half the sector is no longer what two cuts have in common, so the whole first
    // half is joined with the swept part of the other. At 0.75 clockwise that part is the lower
    // left quadrant.
    const Mesh rest = Cut(Cut(mesh, center, {-side, 0}), center, behindHand);
    firstHalf.insert(firstHalf.end(), rest.begin(), rest.end());
    return firstHalf;
}

Mesh Fill(const Mesh& mesh, const Rect& area, FillMethod method, float amount) {
    // Moves the cut along both axes, but only the axis of the normal matters. A width of 200 at
    // 0.25 keeps the 50 next to the named side.
    const Vector2 filled = area.Size() * amount;
    switch (method) {
    case FillMethod::Left: return Cut(mesh, area.Min + filled, {-1, 0});
    case FillMethod::Right: return Cut(mesh, area.Max - filled, {1, 0});
    case FillMethod::Bottom: return Cut(mesh, area.Min + filled, {0, -1});
    case FillMethod::Top: return Cut(mesh, area.Max - filled, {0, 1});
    case FillMethod::Clockwise: return CutSector(mesh, area.Center(), amount, 1);
    case FillMethod::Anticlockwise: return CutSector(mesh, area.Center(), amount, -1);
    }
    return mesh;
}

void DrawLocalMesh(Painter& painter, const SceneObject& object, const Sprite& sprite, Mesh mesh, float scale,
                   const Paint& paint) {
    // The mesh is a copy of its own, so its corners can be moved in place. The scale passed on
    // includes the larger of the plane's two scales.
    const Plane plane = painter.View().PlaneOf(object);
    for (MeshVertex& vertex : mesh)
        vertex.Position = plane(vertex.Position);
    painter.DrawMesh(sprite, mesh, scale * std::max(plane.Scale().x, plane.Scale().y), paint);
}

} // namespace

REGISTER_COMPONENT(Image)
REGISTER_COMPONENT(RawImage)
REGISTER_COMPONENT(Cutout)

void Image::Draw(Painter& painter) const {
    Rect area = Object().LocalRect();
    const Paint paint = CurrentPaint();
    // Without a sprite a plain white tint draws nothing, while another tint gives a plain
    // rectangle.
    if (_fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || (!_sprite && paint.Tint == Color::White()))
        return;

    Mesh mesh;
    const Vector2 stretch = _sprite ? area.Size() / _sprite.Size() : Vector2(1);
    const auto [least, most] = std::minmax(stretch.x, stretch.y);
    // The larger stretch counts up to one and a half times the smaller: a sprite stretched by 1
    // across and 3 down gets a scale of 1.5.
    float scale = std::min(most, least * 1.5f);
    if (_sprite && _tiled) {
        scale = _spriteScale;
        AddTiles(mesh, area, _sprite.Size() * scale);
    } else if (_sprite && _preserveAspect) {
        scale = least;
        const Vector2 reach = _sprite.Size() * scale * 0.5f;
        // The area shrinks along with the sprite, so that the fill below measures what is visible
        // and not the empty margins.
        area = {area.Center() - reach, area.Center() + reach};
        AddQuad(mesh, area, Painter::WholeSprite);
    } else if (_sprite && _cover) {
        scale = most;
        // A square sprite in an area twice as wide as high has a reach of 0.5 across and 0.25
        // down, so the middle half of its height shows.
        const Vector2 reach = stretch / scale * 0.5f;
        AddQuad(mesh, area, {0.5f - reach, 0.5f + reach});
    } else if (_sprite && _sprite.Data().Border != Vector4()) {
        scale = AddSlices(mesh, area, _sprite.Data(), _spriteScale);
    } else {
        AddQuad(mesh, area, Painter::WholeSprite);
    }
    // The fill trims the finished mesh, so the sprite isn't squeezed as the amount drops.
    if (_fillAmount < 1)
        mesh = Fill(mesh, area, _fill, _fillAmount);
    DrawLocalMesh(painter, Object(), _sprite, std::move(mesh), scale, paint);
}

void Image::SetNativeSize() {
    if (_sprite)
        Object().SetSize(_sprite.Size());
}

void RawImage::Draw(Painter& painter) const {
    if (ITexture* texture = _texture ? Frame::TextureOf(*_texture) : nullptr)
        painter.DrawTexture(*texture, painter.View().PlaneOf(Object()), Object().LocalRect(), CurrentPaint().Tint);
}

void Cutout::Draw(Painter& painter) const {
    const Rect area = Object().LocalRect();
    if (!_hole || !_hole->IsActiveInHierarchy()) {
        painter.DrawSprite({}, painter.View().PlaneOf(Object()), area, CurrentPaint());
        return;
    }
    // Going through world space lets the hole sit anywhere in the hierarchy.
    const Rect bounds = _hole->WorldRect();
    const Vector2 min(Object().InverseTransformPoint(Vector3(bounds.Min, 0)));
    const Vector2 max(Object().InverseTransformPoint(Vector3(bounds.Max, 0)));
    const Vector2 center = (min + max) * 0.5f;
    // A radius of more than half the hole's shorter side is reduced to that half, which gives
    // round ends.
    const float radius = math::Clamp(_radius, 0.0f, std::min(max.x - center.x, max.y - center.y));
    // Leads from the hole's center to the middle of a corner's arc: a hole of 200 by 100 with a
    // radius of 20 gives (80, 30).
    const Vector2 toCorner = max - center - radius;
    const float beyondArea = glm::length(area.Size()) + glm::distance(center, area.Center());

    // Spokes around the hole: clear at its edge, solid a little further out, and long enough to leave the rectangle.
    constexpr int SpokesInCorner = 8;
    const std::array<Vector2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<std::array<MeshVertex, 3>> spokes;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        for (int spoke = 0; spoke < SpokesInCorner; ++spoke) {
            // The spokes of a corner span a quarter turn with both ends included. The last of one
            // corner and the first of the next therefore point the same way, and the straight edge
            // lies between them.
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(spoke) / (SpokesInCorner - 1)) * math::Pi / 2;
            const Vector2 outward(std::cos(angle), std::sin(angle));
            const Vector2 edge = center + toCorner * corners[corner] + outward * radius;
            spokes.push_back({MeshVertex{edge, {}, Color().WithAlpha(0)}, MeshVertex{edge + outward * _softness},
                              MeshVertex{edge + outward * beyondArea}});
        }
    }
    Mesh soft;
    Mesh solid;
    for (size_t i = 0; i < spokes.size(); ++i) {
        const auto& own = spokes[i];
        // The last spoke is joined to the first, which closes the ring.
        const auto& next = spokes[(i + 1) % spokes.size()];
        soft.insert(soft.end(), {own[0], own[1], next[1], own[0], next[1], next[0]});
        solid.insert(solid.end(), {own[1], own[2], next[2], own[1], next[2], next[1]});
    }
    // Trims the long spokes to the rectangle, one side at a time. The soft ring is added
    // afterwards, because Cut doesn't carry colors over to the corners it creates and would lose
    // the fade.
    solid = Cut(Cut(Cut(Cut(solid, area.Min, {1, 0}), area.Min, {0, 1}), area.Max, {-1, 0}), area.Max, {0, -1});
    solid.insert(solid.end(), soft.begin(), soft.end());
    DrawLocalMesh(painter, Object(), {}, std::move(solid), 1, CurrentPaint());
}

} // namespace engine
