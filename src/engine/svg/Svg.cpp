/*
 * Turns an SVG document into a list of layers once, then paints them band by band, with the bands
 * shared among threads. The SvgDrawing constructor parses the text and lets Drawing walk the
 * elements, which pass their Style down by copy; a shape becomes an Outline in pixels, then a
 * Layer for its fill and one for its stroke. Layers keep nothing of the parsed document, but those
 * with a gradient point at colours in the Drawing's map. Painting only reads the Drawing and gives
 * each band its own Surface, so bands may be drawn at once as long as they share no rows.
 */
#include "engine/svg/Svg.h"

#include "engine/assets/Sprite.h"
#include "engine/core/AtOnce.h"
#include "engine/core/Color.h"
#include "engine/svg/Surface.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::svg {
namespace {

using Node = pugi::xml_node;

// The fallback serves only when the attribute is missing; one that is there but holds no number
// throws. A percentage becomes a fraction, so "50%" gives 0.5.
float Number(Node node, const char* name, float fallback = 0) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return fallback;
    Scanner text(attribute.value());
    const float number = text.Number();
    return text.Peek() == '%' ? number / 100 : number;
}

Vector2 Point(Node node, const char* x, const char* y) {
    return {Number(node, x), Number(node, y)};
}

Color ReadColor(std::string_view text) {
    if (const auto color = Color::FromHex(text))
        return *color;
    Fail("'{0}' is not a colour like #ff8800", text);
}

// Expects channels from 0 to 1. Adding a half rounds to the nearest byte: a full channel at alpha
// 0.5 gives 127.5 + 0.5 = 128. Passing 1 as the channel yields the alpha itself.
Pixel Premultiplied(Color color) {
    const auto byte = [&](float channel) { return static_cast<uint8_t>(channel * color.A * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(1)};
}

// The arguments are the matrix's columns: where the x and y units point, and where the origin
// lands.
Transform Affine(Vector2 xAxis, Vector2 yAxis, Vector2 origin) {
    return {Vector3(xAxis, 0), Vector3(yAxis, 0), Vector3(origin, 1)};
}

Transform MoveAndScale(Vector2 origin, Vector2 scale = Vector2(1)) {
    return Affine({scale.x, 0}, {0, scale.y}, origin);
}

Transform ReadOneTransform(const std::string& name, Scanner& text) {
    const float first = text.Number();
    if (name == "translate")
        return MoveAndScale({first, text.IsAtNumber() ? text.Number() : 0});
    if (name == "scale")
        return MoveAndScale({}, {first, text.IsAtNumber() ? text.Number() : first});
    if (name == "rotate") {
        const Vector2 x(std::cos(glm::radians(first)), std::sin(glm::radians(first)));
        const Vector2 center = text.IsAtNumber() ? text.Point() : Vector2();
        // Read from the right: the centre moves to the origin, the turn happens there, and the
        // centre moves back. With "rotate(90 10 0)", the point (11, 0) becomes (1, 0), then (0,
        // 1), then (10, 1).
        return Affine(x, {-x.y, x.x}, center) * MoveAndScale(-center);
    }
    if (name != "matrix")
        Fail("'{0}' is not a known transform", name);
    // Each read moves the scanner on, and C++ leaves the order of function arguments open, so the
    // pairs are read in separate statements.
    const Vector2 x(first, text.Number());
    const Vector2 y = text.Point();
    return Affine(x, y, text.Point());
}

// Multiplying on the right makes the transform listed last act on a point first: "translate(10)
// scale(2)" takes x = 1 to 2 and then to 12. The Take between rounds consumes the closing bracket.
// A missing attribute gives the identity.
Transform ReadTransform(Node node, const char* attribute) {
    Transform transform(1);
    for (Scanner text(node.attribute(attribute).value()); text.Peek() != 0; text.Take()) {
        std::string name;
        for (char letter = text.Take(); letter != '(' && letter != 0; letter = text.Take())
            name += letter;
        transform *= ReadOneTransform(name, text);
    }
    return transform;
}

struct Gradient {
    explicit Gradient(Node node)
        : IsRadial(node.name() == std::string_view("radialGradient")),
          FitsShape(node.attribute("gradientUnits").value() != std::string_view("userSpaceOnUse")) {
        const Vector2 origin =
            IsRadial ? Vector2(Number(node, "cx", 0.5f), Number(node, "cy", 0.5f)) : Point(node, "x1", "y1");
        const Vector2 axis = IsRadial ? Vector2(Number(node, "r", 0.5f), 0)
                                      : Vector2(Number(node, "x2", 1), Number(node, "y2")) - origin;
        // The gradient's own plane has its start at (0, 0) and its end at (1, 0), or its circle at
        // radius 1. The second axis is the first turned by a right angle and equally long, so a
        // radial gradient stays round until other transforms act on it.
        ToShape = ReadTransform(node, "gradientTransform") * Affine(axis, {-axis.y, axis.x}, origin);

        int filled = 0;
        std::optional<Color> before;
        // Each stop fills the entries from the previous stop up to, but not including, its own.
        // Stops at 0 and 1 blend entries 0 to 254, and the fill after the loop sets entry 255.
        // Entries before the first stop take its plain colour. A stop that is not beyond the last
        // one fills nothing but still becomes the colour to blend from, which makes a hard edge;
        // the division by zero is never reached then.
        for (const Node stop : node.children("stop")) {
            const Color color = ReadColor(stop.attribute("stop-color").value())
                                    .WithAlpha(math::Clamp01(Number(stop, "stop-opacity", 1)));
            const int end = math::RoundToInt(math::Clamp01(Number(stop, "offset")) * (Brush::GradientSteps - 1));
            for (const int start = filled; filled < end; ++filled) {
                const float part = static_cast<float>(filled - start) / static_cast<float>(end - start);
                // Colours are blended before alpha is multiplied in, so a stop that is fully clear
                // still lends its hue to the blend.
                Colors[filled] = Premultiplied(math::Lerp(before.value_or(color), color, part));
            }
            before = color;
        }
        // With no stops at all, the whole table is clear.
        std::fill(Colors.begin() + filled, Colors.end(), before ? Premultiplied(*before) : Pixel{});
    }

    bool IsRadial;
    /// Its numbers are fractions of the bounds of whichever shape uses it.
    bool FitsShape;
    Transform ToShape;
    std::array<Pixel, Brush::GradientSteps> Colors;
};

/// What an element takes over from those around it.
struct Style {
    Transform ToPixels;
    std::string_view Fill = "#000";
    std::string_view Stroke = "none";
    float StrokeWidth = 1;
    float Opacity = 1;
    float FillOpacity = 1;
    float StrokeOpacity = 1;

    void Read(Node node) {
        ToPixels *= ReadTransform(node, "transform");
        // as_string needs text that ends in a zero, so these views must hold only literals or
        // whole attribute values, never a part of one. They last no longer than the document.
        Fill = node.attribute("fill").as_string(Fill.data());
        Stroke = node.attribute("stroke").as_string(Stroke.data());
        StrokeWidth = Number(node, "stroke-width", StrokeWidth);
        // Opacity multiplies down the tree, so 0.5 inside 0.5 gives 0.25, while the fill and
        // stroke opacities are replaced by the nearest element that sets them.
        Opacity *= Number(node, "opacity", 1);
        FillOpacity = Number(node, "fill-opacity", FillOpacity);
        StrokeOpacity = Number(node, "stroke-opacity", StrokeOpacity);
    }
};

Outline OutlineOf(Node shape, const Transform& toPixels) {
    const std::string_view kind = shape.name();
    Outline outline(toPixels);
    if (kind == "path") {
        outline.AddPath(shape.attribute("d").value());
    } else if (kind == "rect") {
        // Either radius stands in for the other: with only ry="4", both become 4, and with
        // neither, both are 0.
        const float radius = Number(shape, "rx", Number(shape, "ry"));
        outline.AddRoundedRect(Point(shape, "x", "y"), Point(shape, "width", "height"),
                               {radius, Number(shape, "ry", radius)});
    } else if (kind == "circle" || kind == "ellipse") {
        const Vector2 radii = kind == "circle" ? Point(shape, "r", "r") : Point(shape, "rx", "ry");
        // An ellipse is a rectangle whose corners take up all of it: a circle of radius 5 around
        // (10, 10) has its corner at (5, 5), a size of 10 by 10 and radii of 5.
        outline.AddRoundedRect(Point(shape, "cx", "cy") - radii, 2.0f * radii, radii);
    } else {
        Fail("'{0}' elements cannot be drawn", kind);
    }
    return outline;
}

/// A shape ready to be filled: its edges in pixels and its paint. A plain colour is kept here, and a gradient's
/// colours where the gradient is.
struct Layer {
    Layer(std::vector<Contour> contours, const Brush& paint, Pixel color = {})
        : Contours(std::move(contours)), Paint(paint), Color(color) {
        // Walks the member, since the parameter of nearly the same name has been moved from by
        // now.
        for (const Contour& contour : Contours) {
            for (const Vector2& point : contour.Points) {
                // A lost number could reach any row.
                const bool isLost = std::isnan(point.y);
                // Comparisons with NaN are false, so std::min and std::max would pass over it and
                // the layer could be skipped in bands that its edge reaches. Once infinite, the
                // bounds stay so.
                Top = isLost ? -std::numeric_limits<float>::infinity() : std::min(Top, point.y);
                Bottom = isLost ? std::numeric_limits<float>::infinity() : std::max(Bottom, point.y);
            }
        }
    }

    /// Rows that none of its edges reach are left as they are, so a band need not look at it.
    void FillIn(Surface& surface, int top, int bottom) const {
        // A layer without points keeps its inverted infinite bounds and is skipped in every band.
        if (Bottom <= static_cast<float>(top) || Top >= static_cast<float>(bottom))
            return;
        Brush brush = Paint;
        // The span is set on a copy at drawing time because it points into this very layer, and
        // layers move when their vector grows.
        if (brush.Colors.empty())
            brush.Colors = {&Color, 1};
        surface.Fill(Contours, brush);
    }

    std::vector<Contour> Contours;
    Brush Paint;
    Pixel Color;
    float Top = std::numeric_limits<float>::infinity();
    float Bottom = -std::numeric_limits<float>::infinity();
};

} // namespace

/// Turns elements into layers in document order, so a gradient has to come before its first use.
class Drawing {
public:
    void Read(Node node, Style style) {
        const std::string_view kind = node.name();
        if (kind.ends_with("Gradient")) {
            // The key is spelt just as a fill or stroke refers to it, so their text can be looked
            // up unchanged. When an id repeats, the first gradient stays.
            _gradients.try_emplace(fmt::format("url(#{0})", node.attribute("id").value()), node);
            return;
        }
        style.Read(node);
        if (kind == "svg" || kind == "g" || kind == "defs") {
            for (const Node child : node.children())
                Read(child, style);
            return;
        }
        // The fill goes in before the stroke, so the stroke is painted over it. Both pass the
        // unstroked outline, whose bounds a gradient is fitted to.
        const Outline outline = OutlineOf(node, style.ToPixels);
        if (style.Fill != "none")
            Add(outline.Contours(), style.Fill, style.Opacity * style.FillOpacity, outline);
        if (style.Stroke != "none" && style.StrokeWidth > 0)
            Add(outline.Stroked(style.StrokeWidth), style.Stroke, style.Opacity * style.StrokeOpacity, outline);
    }

    /// Fills the rows from `top` up to `bottom`, clearing them first.
    void DrawRows(Pixel* pixels, int width, int height, int top, int bottom) const {
        const auto rowSize = static_cast<size_t>(width);
        std::fill(pixels + top * rowSize, pixels + bottom * rowSize, Pixel{});
        Surface surface(pixels, width, height, top, bottom);
        for (const Layer& layer : _layers)
            layer.FillIn(surface, top, bottom);
    }

private:
    void Add(std::vector<Contour> contours, std::string_view paint, float opacity, const Outline& shape) {
        opacity = math::Clamp01(opacity);
        // Text that names no gradient read so far is taken for a hex colour.
        if (const auto found = _gradients.find(paint); found != _gradients.end()) {
            const Gradient& gradient = found->second;
            const Rect frame = gradient.FitsShape ? shape.Bounds() : Rect{Vector2(0), Vector2(1)};
            // From the right: gradient plane, fractions of the frame, shape, pixels. For a shape
            // 100 wide at x = 20, drawn at twice its size, the middle of a default linear gradient
            // goes from 0.5 to 70 to 140. The brush needs the way back, hence the inverse.
            const Transform toPixels = shape.ToPixels() * MoveAndScale(frame.Min, frame.Size()) * gradient.ToShape;
            _layers.push_back(
                {std::move(contours), {gradient.Colors, glm::inverse(toPixels), gradient.IsRadial, opacity}});
        } else {
            _layers.push_back({std::move(contours), {.Opacity = opacity}, Premultiplied(ReadColor(paint))});
        }
    }

    /// Its nodes stay where they are, so the layers may point at their colours.
    std::map<std::string, Gradient, std::less<>> _gradients;
    std::vector<Layer> _layers;
};

namespace {

Transform ViewBoxTransform(Node root, Vector2 size) {
    Scanner viewBox(root.attribute("viewBox").value());
    if (!viewBox.IsAtNumber())
        return Transform(1);
    const Vector2 corner = viewBox.Point();
    const Vector2 scale = size / viewBox.Point();
    // Takes the box's corner to zero and its size to the given one, each axis by its own scale. A
    // box from 10 to 60 on a width of 100 has a scale of 2 and an offset of -20, so 10 lands on 0
    // and 60 on 100.
    return MoveAndScale(-corner * scale, scale);
}

} // namespace
} // namespace engine::svg

namespace engine {

SvgDrawing::SvgDrawing(const SpriteData& sprite, int width) try : _drawing(std::make_unique<svg::Drawing>()) {
    pugi::xml_document document;
    document.load_buffer(sprite.Svg.data(), sprite.Svg.size());
    const pugi::xml_node root = document.child("svg");
    const Vector2 size = sprite.Size * static_cast<float>(width) / sprite.Size.x;
    _width = width;
    // The height is rounded up so that a partly covered last row is kept, while the scale below
    // uses the unrounded size: 32 by 21 at width 48 gives 31.5, so 32 rows, and both axes still
    // scale by 1.5.
    _height = std::max(math::CeilToInt(size.y), 1);
    const svg::Transform toPixels =
        svg::MoveAndScale({}, size / sprite.Size) * svg::ViewBoxTransform(root, sprite.Size);
    _drawing->Read(root, {toPixels});
} catch (const Error& error) {
    Fail("Cannot draw the sprite '{0}': {1}", sprite.Path, error.what());
}

SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;
// Defaulted here, where Drawing is a complete type, since unique_ptr cannot destroy it otherwise.
SvgDrawing::~SvgDrawing() = default;

void SvgDrawing::DrawRows(Pixel* pixels, int top, int bottom) const {
    _drawing->DrawRows(pixels, _width, _height, top, bottom);
}

// Each picture belongs to the drawing at the same index and must have room for all its pixels.
void DrawAtOnce(std::span<const SvgDrawing* const> drawings, std::span<Pixel* const> pictures) {
    struct Band {
        size_t Picture;
        int Top;
        int Bottom;
    };
    std::vector<Band> bands;
    int64_t pixels = 0;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const int height = drawings[i]->Height();
        const int64_t area = drawings[i]->Pixels();
        // At least one band, and at most one per row, so that no band is empty.
        const auto count = static_cast<int>(std::clamp<int64_t>(area / SvgDrawing::PixelsPerBand, 1, height));
        for (int band = 0; band < count; ++band)
            bands.push_back({i, height * band / count, height * (band + 1) / count});
        pixels += area;
    }
    const int threads = ThreadsFor(pixels, SvgDrawing::PixelsPerThread, SvgDrawing::MostThreads);
    DoAtOnce(static_cast<int>(bands.size()), threads, [&](int i) {
        const Band& band = bands[static_cast<size_t>(i)];
        drawings[band.Picture]->DrawRows(pictures[band.Picture], band.Top, band.Bottom);
    });
}

void RasterizeSvg(const SpriteData& sprite, int width, Bitmap& picture) {
    const SvgDrawing drawing(sprite, width);
    picture.Width = drawing.Width();
    picture.Height = drawing.Height();
    // The buffer only grows, so a reused picture may hold more pixels than its width and height
    // tell, with old contents past the end.
    picture.Pixels.resize(std::max(static_cast<size_t>(drawing.Pixels()), picture.Pixels.size()));
    const SvgDrawing* const drawings[]{&drawing};
    Pixel* const pictures[]{picture.Pixels.data()};
    DrawAtOnce(drawings, pictures);
}

} // namespace engine
