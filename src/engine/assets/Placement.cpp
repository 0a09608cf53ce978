/*
 * Turns the placement attributes of an element into the state of its object: active flag, layer,
 * rotation, scale, position and, for a rectangle, the layout. `ApplyPlacement` decides whether
 * there is a layout, and `ReadLayout` merges anchor, pivot, size and margin into it. Values are
 * read through `With`, which adds the attribute's place to an error. `IsPlacementAttribute` tells
 * the tree builder which names are dealt with here.
 */
#include "engine/assets/Placement.h"

#include "engine/assets/Insets.h"
#include "engine/assets/Theme.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> ObjectAttributes{"name", "active", "layer", "position", "rotation", "scale"};
constexpr std::array<std::string_view, 7> RectAttributes{"anchor", "pivot", "pos", "size", "width", "height", "margin"};

struct NamedAnchor {
    std::string_view Name;
    // The lower corner's x and y, then the upper corner's, as fractions of the parent with y up.
    Vector4 Corners;
};

constexpr std::array<NamedAnchor, 16> Anchors{{
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-middle", {0, 0.5f, 1, 0.5f}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-center", {0.5f, 0, 0.5f, 1}},
    {"stretch-right", {1, 0, 1, 1}},
}};

/// Calls `use` with the attribute's text if it is there, naming the place of a failure.
template <class Use>
void With(const Element& element, std::string_view name, const Use& use) {
    const Element::Attribute* attribute = element.Find(name);
    // An empty value counts as absent, just as `has` treats it in `ReadLayout`.
    if (!attribute || attribute->Value.empty())
        return;
    try {
        use(attribute->Value);
    } catch (const Error& error) {
        Fail("{0}: {1}: {2}", attribute->Where, name, error.what());
    }
}

template <class T>
T Parse(const std::string& text) {
    T value{};
    ReadValue(Json(text), value);
    return value;
}

template <class T>
T Read(const Element& element, std::string_view name, T value) {
    With(element, name, [&](const std::string& text) { value = Parse<T>(text); });
    return value;
}

RectLayout ReadLayout(const Element& element) {
    const auto has = [&](std::string_view name) { return !element.Get(name).empty(); };

    // Without an anchor, an axis that has a size is centred and one that has none is stretched.
    const Vector2 inset(has("size") || has("width") ? 0.5f : 0, has("size") || has("height") ? 0.5f : 0);
    // With only a width, the inset is (0.5, 0) and the corners are (0.5, 0, 0.5, 1): centred
    // across and stretched upright.
    Vector4 corners(inset, Vector2(1) - inset);
    With(element, "anchor", [&](const std::string& text) {
        const auto named = std::ranges::find(Anchors, text, &NamedAnchor::Name);
        corners = named != Anchors.end() ? named->Corners : Parse<Vector4>(text);
    });

    RectLayout layout;
    layout.AnchorMin = {corners.x, corners.y};
    layout.AnchorMax = {corners.z, corners.w};
    for (int axis = 0; axis < 2; ++axis) {
        const float anchor = layout.AnchorMin[axis];
        // An axis pinned to an edge pivots on that edge, so "top-left" gives (0, 1); other axes
        // pivot in the middle.
        layout.Pivot[axis] = anchor == layout.AnchorMax[axis] && (anchor == 0 || anchor == 1) ? anchor : 0.5f;
    }
    layout.Pivot = Read(element, "pivot", layout.Pivot);
    layout.AnchoredPosition = Read(element, "pos", Vector2());
    const Vector2 size = Read(element, "size", Vector2());
    // A width or height replaces its half of `size`.
    layout.SizeDelta = {Read(element, "width", size.x), Read(element, "height", size.y)};

    Vector4 margin;
    With(element, "margin", [&](const std::string& text) { margin = ParseInsets(text); });
    // The low side of each axis is left and bottom, since y points up, while the margin is stored
    // as left, top, right, bottom.
    const Vector2 before(margin.x, margin.w);
    const Vector2 after(margin.z, margin.y);
    for (int axis = 0; axis < 2; ++axis) {
        // On a stretched axis the margins replace a given size. With 10 before, 30 after and a
        // pivot of 0.5, the size delta is -40 and the position moves by 5 - 15 = -10. On a pinned
        // axis they only shift the rectangle.
        if (layout.AnchorMin[axis] != layout.AnchorMax[axis])
            layout.SizeDelta[axis] = -before[axis] - after[axis];
        layout.AnchoredPosition[axis] += before[axis] * (1 - layout.Pivot[axis]) - after[axis] * layout.Pivot[axis];
    }
    return layout;
}

} // namespace

bool IsPlacementAttribute(std::string_view name) {
    return std::ranges::count(ObjectAttributes, name) + std::ranges::count(RectAttributes, name) > 0;
}

void ApplyPlacement(const Element& element, SceneObject& object) {
    object.SetActive(Read(element, "active", true));
    With(element, "layer", [&](const std::string& text) {
        // Text that is no integer is looked up as a layer name in the theme.
        object.SetLayer(strings::ParseInteger(text) ? Parse<int>(text) : Theme::Current().GetLayer(text));
    });
    With(element, "rotation", [&](const std::string& text) {
        // A single number turns about z: "45" is read as "0 0 45".
        object.SetLocalRotation(math::Euler(Parse<Vector3>(strings::Words(text).size() == 1 ? "0 0 " + text : text)));
    });
    With(element, "scale", [&](const std::string& text) {
        // Two numbers leave the z scale at 1.
        object.SetLocalScale(Parse<Vector3>(strings::Words(text).size() == 2 ? text + " 1" : text));
    });

    // Under a rectangle, elements become rectangles as well, except an Object that has no
    // rectangle attribute and is not one already.
    const bool isInRect = object.Parent() && object.Parent()->IsRect() && element.Tag != "Object";
    const bool hasRectAttribute =
        std::ranges::any_of(RectAttributes, [&](std::string_view name) { return element.Find(name); });
    if (object.IsRect() || element.Tag == "Rect" || isInRect || hasRectAttribute)
        object.SetLayout(ReadLayout(element));
    // Comes after the layout, so that an explicit position is set last.
    With(element, "position", [&](const std::string& text) { object.SetLocalPosition(Parse<Vector3>(text)); });
}

} // namespace engine
