#include "engine/svg/Svg.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/svg/Surface.h"

#include <pugixml.hpp>

#include <cstring>

namespace engine::svg {
namespace {

using Node = pugi::xml_node;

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

Pixel Premultiplied(Color color) {
    const auto byte = [&](float channel) { return static_cast<uint8_t>(channel * color.A * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(1)};
}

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
        return Affine(x, {-x.y, x.x}, center) * MoveAndScale(-center);
    }
    if (name != "matrix")
        Fail("'{0}' is not a known transform", name);
    const Vector2 x(first, text.Number());
    const Vector2 y = text.Point();
    return Affine(x, y, text.Point());
}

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
        ToShape = ReadTransform(node, "gradientTransform") * Affine(axis, {-axis.y, axis.x}, origin);

        int filled = 0;
        std::optional<Color> before;
        for (const Node stop : node.children("stop")) {
            const Color color = ReadColor(stop.attribute("stop-color").value())
                                    .WithAlpha(math::Clamp01(Number(stop, "stop-opacity", 1)));
            const int end = math::RoundToInt(math::Clamp01(Number(stop, "offset")) * (Brush::GradientSteps - 1));
            for (const int start = filled; filled < end; ++filled) {
                const float part = static_cast<float>(filled - start) / static_cast<float>(end - start);
                Colors[filled] = Premultiplied(math::Lerp(before.value_or(color), color, part));
            }
            before = color;
        }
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
        Fill = node.attribute("fill").as_string(Fill.data());
        Stroke = node.attribute("stroke").as_string(Stroke.data());
        StrokeWidth = Number(node, "stroke-width", StrokeWidth);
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
        const float radius = Number(shape, "rx", Number(shape, "ry"));
        outline.AddRoundedRect(Point(shape, "x", "y"), Point(shape, "width", "height"),
                               {radius, Number(shape, "ry", radius)});
    } else if (kind == "circle" || kind == "ellipse") {
        const Vector2 radii = kind == "circle" ? Point(shape, "r", "r") : Point(shape, "rx", "ry");
        outline.AddRoundedRect(Point(shape, "cx", "cy") - radii, 2.0f * radii, radii);
    } else {
        Fail("'{0}' elements cannot be drawn", kind);
    }
    return outline;
}

/// Draws elements in document order, so a gradient has to come before its first use.
class Drawing {
public:
    explicit Drawing(Surface& surface) : _surface(surface) {}

    void Draw(Node node, Style style) {
        const std::string_view kind = node.name();
        if (kind.ends_with("Gradient")) {
            _gradients.try_emplace(fmt::format("url(#{0})", node.attribute("id").value()), node);
            return;
        }
        style.Read(node);
        if (kind == "svg" || kind == "g" || kind == "defs") {
            for (const Node child : node.children())
                Draw(child, style);
            return;
        }
        const Outline outline = OutlineOf(node, style.ToPixels);
        if (style.Fill != "none")
            Paint(outline.Contours(), style.Fill, style.Opacity * style.FillOpacity, outline);
        if (style.Stroke != "none" && style.StrokeWidth > 0)
            Paint(outline.Stroked(style.StrokeWidth), style.Stroke, style.Opacity * style.StrokeOpacity, outline);
    }

private:
    void Paint(const std::vector<Contour>& contours, std::string_view paint, float opacity, const Outline& shape) {
        opacity = math::Clamp01(opacity);
        if (const auto found = _gradients.find(paint); found != _gradients.end()) {
            const Gradient& gradient = found->second;
            const Rect frame = gradient.FitsShape ? shape.Bounds() : Rect{Vector2(0), Vector2(1)};
            const Transform toPixels = shape.ToPixels() * MoveAndScale(frame.Min, frame.Size()) * gradient.ToShape;
            _surface.Fill(contours, {gradient.Colors, glm::inverse(toPixels), gradient.IsRadial, opacity});
        } else {
            const Pixel color = Premultiplied(ReadColor(paint));
            _surface.Fill(contours, {.Colors = {&color, 1}, .Opacity = opacity});
        }
    }

    Surface& _surface;
    std::map<std::string, Gradient, std::less<>> _gradients;
};

Transform ViewBoxTransform(Node root, Vector2 size) {
    Scanner viewBox(root.attribute("viewBox").value());
    if (!viewBox.IsAtNumber())
        return Transform(1);
    const Vector2 corner = viewBox.Point();
    const Vector2 scale = size / viewBox.Point();
    return MoveAndScale(-corner * scale, scale);
}

} // namespace
} // namespace engine::svg

namespace engine {

void RasterizeSvg(const SpriteData& sprite, int width, Bitmap& picture) try {
    pugi::xml_document document;
    document.load_buffer(sprite.Svg.data(), sprite.Svg.size());
    const pugi::xml_node root = document.child("svg");
    const Vector2 size = sprite.Size * static_cast<float>(width) / sprite.Size.x;

    picture.Width = width;
    picture.Height = std::max(math::CeilToInt(size.y), 1);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(picture.Height);
    picture.Pixels.resize(std::max(count, picture.Pixels.size()));
    std::memset(picture.Pixels.data(), 0, count * sizeof(Pixel));
    svg::Surface surface(picture);
    const svg::Transform toPixels =
        svg::MoveAndScale({}, size / sprite.Size) * svg::ViewBoxTransform(root, sprite.Size);
    svg::Drawing(surface).Draw(root, {toPixels});
} catch (const Error& error) {
    Fail("Cannot draw the sprite '{0}': {1}", sprite.Path, error.what());
}

} // namespace engine
