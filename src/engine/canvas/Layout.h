#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that goes to the left of and above the content.
Vector2 AlignmentShare(Alignment alignment);

/// A component that knows how much room its content wants, and may give its own rectangle that size.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    /// Whether it sizes itself along x (0) or y (1).
    virtual bool Fits(int axis) const = 0;
    virtual void ArrangeChildren() {}
};

/// Has a component that implements `ILayoutContent` laid out at the end of every frame while it is enabled.
void KeepLaidOut(Component& content);
/// Lays out this tree now, for code that needs the result within the frame.
void RebuildLayout(SceneObject& root);

/// Tells the enclosing layout to share its spare room with this child, or to leave it alone.
class LayoutItem final : public Component {
public:
    static constexpr bool NeedsRect = true;

    float Flex = 0;
    bool Ignore = false;

    FIELDS(Flex, Ignore)
};

/// Places the active children of its object every frame.
class LayoutGroup : public Component, public ILayoutContent {
public:
    static constexpr bool NeedsRect = true;

    bool Fits(int axis) const override { return axis == 0 ? _fitWidth : _fitHeight; }
    void SetGap(Vector2 gap) { _gap = gap; }
    void SetAlignment(Alignment alignment) { _align = alignment; }

protected:
    void OnAwake() override;
    std::vector<SceneObject*> Members() const;
    /// Left, top, right and bottom.
    Vector4 Padding() const;
    Vector2 PaddingSize() const;
    /// `corner` leads right and down from the upper left corner inside the padding.
    void Place(SceneObject& child, Vector2 corner, Vector2 size) const;

    Vector2 _gap;
    Alignment _align = Alignment::Center;

private:
    /// One, two or four numbers, like `margin`.
    std::string _padding;
    bool _fitWidth = false;
    bool _fitHeight = false;
    mutable std::optional<Vector4> _parsedPadding;

    FIELDS(_gap, _align, _padding, _fitWidth, _fitHeight)
};

/// A line of children. One that has a size keeps it. One that has none is stretched across the line, and along it
/// takes what its content wants or, if it has no content, a share of the spare room.
class LineLayout : public LayoutGroup {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void ArrangeChildren() override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    struct Slot;

    std::vector<Slot> Measure(std::optional<float> width, std::optional<float> height) const;
    void Distribute(std::vector<Slot>& slots, float room) const;
    float Extent(const std::vector<Slot>& slots, int axis) const;

    int _axis;
};

class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(1) { _align = Alignment::Top; }
};

/// Equal cells in rows: `columns` of them, or as many as fit. Each row is aligned by itself.
class Grid final : public LayoutGroup {
public:
    Grid() { _align = Alignment::Top; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void ArrangeChildren() override;
    void SetColumns(int columns) { _columns = columns; }

private:
    Vector2 CellSize(const std::vector<SceneObject*>& members) const;
    int ColumnsFor(float width, float cellWidth) const;

    /// The first child's size when this is zero.
    Vector2 _cell;
    int _columns = 0;

    FIELDS_WITH_BASE(LayoutGroup, _cell, _columns)
};

} // namespace engine
