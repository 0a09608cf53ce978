/*
 * Sizes objects to their content and places the children of rows, columns and grids. Components
 * registered through `KeepLaidOut` are run in the layout phase, outer objects before inner ones;
 * `RebuildLayout` does the same work at once for one tree. Either way `LayOut` first gives the
 * object its own preferred width and height where it fits itself, then lets it arrange its
 * children within the result. Groups compute in offsets that run right and down from the padded
 * upper left corner, and `Place` turns these into anchored positions.
 */
#include "engine/canvas/Layout.h"

#include "engine/assets/Insets.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

/// Keeps the anchors, which record whether the author gave the object a size.
RectLayout Resized(const SceneObject& object, Vector2 size) {
    RectLayout layout = object.Layout();
    const Vector2 outer = object.Parent() ? object.Parent()->Size() : Vector2();
    // The anchors already contribute their share of the parent. In a parent 300 wide, a child
    // anchored from 0 to 1 needs a delta of -100 to be 200 wide; with equal anchors the delta is
    // 200 itself.
    layout.SizeDelta = size - outer * (layout.AnchorMax - layout.AnchorMin);
    return layout;
}

void LayOut(SceneObject& object, ILayoutContent& content) {
    for (int axis = 0; axis < 2; ++axis) {
        if (!content.Fits(axis))
            continue;
        // The height is asked for with the width that the first round has just set, so the axes
        // cannot be swapped.
        const Vector2 size(axis == 0 ? content.PreferredWidth() : content.PreferredHeight(object.Size().x));
        RectLayout layout = object.Layout();
        // Only this axis is written, which leaves the size along the other one as it was.
        layout.SizeDelta[axis] = Resized(object, size).SizeDelta[axis];
        object.SetLayout(layout);
    }
    content.ArrangeChildren();
}

struct LayoutPass {
    struct Member {
        Ref<Component> Owner;
        // The same object as `Owner`, seen through its other base, so it is valid only while
        // `Owner` is.
        ILayoutContent* Content = nullptr;
        int Depth = 0;
    };

    std::vector<Member> Members;
    // The callback holds `this`, so the struct must stay where it was built.
    Subscription Pass = Engine::Current().On(Phase::Layout, [this] { Run(); });

    /// Outer ones go first, because they size the inner ones.
    void Run() {
        std::erase_if(Members, [](const Member& member) { return !member.Owner; });
        std::vector<Member> active;
        // Copied on purpose: `Depth` counts up from 0 in each pass, and the stored member keeps
        // its 0 even when objects are moved to another parent.
        for (Member member : Members) {
            if (!member.Owner->IsActiveAndEnabled())
                continue;
            for (const SceneObject* object = &member.Owner->Object(); object; object = object->Parent())
                ++member.Depth;
            active.push_back(member);
        }
        // Being stable, the sort keeps the order of registration among members of equal depth.
        std::ranges::stable_sort(active, {}, &Member::Depth);
        for (const Member& member : active)
            LayOut(member.Owner->Object(), *member.Content);
    }
};

} // namespace

REGISTER_COMPONENT(LayoutItem)
REGISTER_COMPONENT(Row)
REGISTER_COMPONENT(Column)
REGISTER_COMPONENT(Grid)

Vector2 AlignmentShare(Alignment alignment) {
    // Relies on the enumerators standing in rows of three: `Right` is 5, so column 2 and row 1
    // give (1, 0.5), all spare room to the left and half of it above.
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

void KeepLaidOut(Component& content) {
    // The cast throws `std::bad_cast` for a component that is no `ILayoutContent`. Nothing looks
    // for duplicates, so call this once per component.
    Local<LayoutPass>().Members.push_back({content, &dynamic_cast<ILayoutContent&>(content)});
}

// Goes down only. The root's own parent is not laid out again, even if the root changes its size.
void RebuildLayout(SceneObject& root) {
    for (const auto& component : root.Components()) {
        if (auto* content = dynamic_cast<ILayoutContent*>(component.get()); content && component->IsEnabled())
            LayOut(root, *content);
    }
    for (SceneObject* child : root.Children()) {
        if (child->IsActiveSelf())
            RebuildLayout(*child);
    }
}

void LayoutGroup::OnAwake() {
    KeepLaidOut(*this);
}

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf() || !child->IsRect())
            continue;
        if (const auto* item = child->GetComponent<LayoutItem>(); !item || !item->Ignore)
            members.push_back(child);
    }
    return members;
}

Vector4 LayoutGroup::Padding() const {
    // Parsed once and kept, so code that changes `_padding` later must also clear
    // `_parsedPadding`.
    if (!_parsedPadding)
        _parsedPadding = ParseInsets(_padding);
    return *_parsedPadding;
}

Vector2 LayoutGroup::PaddingSize() const {
    const Vector4 padding = Padding();
    return {padding.x + padding.z, padding.y + padding.w};
}

void LayoutGroup::Place(SceneObject& child, Vector2 corner, Vector2 size) const {
    RectLayout layout = Resized(child, size);
    const Vector2 outer = Object().Size();
    // Turns y around: in a height of 100 with top padding 10, a child 30 high at corner y 20 has
    // its lower edge at 40.
    const Vector2 lowerLeft(Padding().x + corner.x, outer.y - Padding().y - corner.y - size.y);
    // The point between the anchors that the pivot picks, from which the anchored position is
    // measured.
    const Vector2 anchor = outer * (layout.AnchorMin + (layout.AnchorMax - layout.AnchorMin) * layout.Pivot);
    layout.AnchoredPosition = lowerLeft + size * layout.Pivot - anchor;
    child.SetLayout(layout);
}

// A child's working size during one measurement. `Size.x` must be set before `Wanted(1)`, which
// passes it on to the content.
struct LineLayout::Slot {
    SceneObject* Child = nullptr;
    const ILayoutContent* Content = nullptr;
    Vector2 Size;
    float Flex = 0;
    bool CanShrink = false;

    bool IsStretched(int axis) const { return Child->Layout().AnchorMin[axis] != Child->Layout().AnchorMax[axis]; }
    bool FitsItself(int axis) const { return Content && Content->Fits(axis); }

    float Wanted(int axis) const {
        // An authored size wins over the content unless the content sizes itself along this axis.
        if (!IsStretched(axis) && !FitsItself(axis))
            return Child->SizeDelta()[axis];
        if (!Content)
            return 0;
        return axis == 0 ? Content->PreferredWidth() : Content->PreferredHeight(Size.x);
    }
};

/// Widths come first, because wrapped text is as tall as its width makes it. No room means as much as is wanted.
std::vector<LineLayout::Slot> LineLayout::Measure(std::optional<float> width, std::optional<float> height) const {
    std::vector<Slot> slots;
    for (SceneObject* child : Members()) {
        Slot& slot = slots.emplace_back(Slot{child, child->GetComponent<ILayoutContent>()});
        const auto* item = child->GetComponent<LayoutItem>();
        slot.CanShrink = slot.IsStretched(_axis) && !slot.FitsItself(_axis);
        // A `LayoutItem` decides even with a `Flex` of 0. Without one, only a stretched child that
        // has no content takes a share.
        slot.Flex = item ? item->Flex : (slot.CanShrink && !slot.Content ? 1 : 0);
    }
    // Without a width there is nothing to measure heights against, so `PreferredWidth` stops after
    // the first axis.
    for (int axis = 0; axis < (width ? 2 : 1); ++axis) {
        const std::optional<float> outer = axis == 0 ? width : height;
        const float room = std::max(outer.value_or(0) - PaddingSize()[axis], 0.0f);
        for (Slot& slot : slots) {
            const bool fillsAcross = axis != _axis && slot.IsStretched(axis) && !slot.FitsItself(axis);
            // Flexible slots start from nothing and get their length from `Distribute`. When no
            // room is given they report what they want.
            if (outer && axis == _axis && slot.Flex > 0)
                slot.Size[axis] = 0;
            else
                slot.Size[axis] = outer && fillsAcross ? room : slot.Wanted(axis);
        }
        if (outer && axis == _axis)
            Distribute(slots, room);
    }
    return slots;
}

void LineLayout::Distribute(std::vector<Slot>& slots, float room) const {
    // With room 300, gaps of 10, one fixed slot of 100 and two with flex 1 and 2, the spare 180 is
    // split into 60 and 120. If room is short, shrinkable slots give way by size: 150 and 100 in
    // 200 without gaps become 120 and 80.
    const float spare = room - Extent(slots, _axis);
    const auto share = [&](const Slot& slot) {
        return spare >= 0 ? slot.Flex : (slot.CanShrink ? slot.Size[_axis] : 0);
    };
    float total = 0;
    for (const Slot& slot : slots)
        total += share(slot);
    // Nobody can take up the difference, so it stays for `ArrangeChildren` to align.
    if (total <= 0)
        return;
    for (Slot& slot : slots)
        slot.Size[_axis] = std::max(slot.Size[_axis] + spare * share(slot) / total, 0.0f);
}

float LineLayout::Extent(const std::vector<Slot>& slots, int axis) const {
    // Starting one gap below zero leaves n - 1 gaps for n slots. Across the line the largest slot
    // counts.
    float extent = axis == _axis && !slots.empty() ? -_gap[axis] : 0;
    for (const Slot& slot : slots)
        extent = axis == _axis ? extent + _gap[axis] + slot.Size[axis] : std::max(extent, slot.Size[axis]);
    return extent;
}

float LineLayout::PreferredWidth() const {
    return Extent(Measure({}, {}), 0) + PaddingSize().x;
}

float LineLayout::PreferredHeight(float width) const {
    return Extent(Measure(width, {}), 1) + PaddingSize().y;
}

void LineLayout::ArrangeChildren() {
    const Vector2 size = Object().Size();
    const std::vector<Slot> slots = Measure(size.x, size.y);
    const Vector2 room = size - PaddingSize();
    const Vector2 share = AlignmentShare(_align);
    // Negative when the children are too long; a centred line then sticks out equally at both
    // ends.
    float along = (room[_axis] - Extent(slots, _axis)) * share[_axis];
    for (const Slot& slot : slots) {
        Vector2 corner = (room - slot.Size) * share;
        corner[_axis] = along;
        Place(*slot.Child, corner, slot.Size);
        along += slot.Size[_axis] + _gap[_axis];
    }
}

Vector2 Grid::CellSize(const std::vector<SceneObject*>& members) const {
    return _cell != Vector2() || members.empty() ? _cell : members.front()->Size();
}

int Grid::ColumnsFor(float width, float cellWidth) const {
    if (_columns > 0)
        return _columns;
    // The last column needs no gap after it, so one is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110, or 3 columns. The small addend keeps rounding from
    // losing a column that fits exactly, and the lower limit of 1 keeps the callers from dividing
    // by zero.
    const float room = width - PaddingSize().x + _gap.x;
    return math::Clamp(math::FloorToInt(room / (cellWidth + _gap.x) + 0.001f), 1, 1000);
}

float Grid::PreferredWidth() const {
    const auto members = Members();
    const auto count =
        static_cast<float>(_columns > 0 ? std::min(members.size(), static_cast<size_t>(_columns)) : members.size());
    // Without members this would be minus one gap, hence the `max`.
    return std::max(count * (CellSize(members).x + _gap.x) - _gap.x, 0.0f) + PaddingSize().x;
}

float Grid::PreferredHeight(float width) const {
    const auto members = Members();
    const Vector2 cell = CellSize(members);
    const int columns = ColumnsFor(width, cell.x);
    // Rounds up: 7 members in 3 columns make 3 rows.
    const int rows = (static_cast<int>(members.size()) + columns - 1) / columns;
    return std::max(static_cast<float>(rows) * (cell.y + _gap.y) - _gap.y, 0.0f) + PaddingSize().y;
}

void Grid::ArrangeChildren() {
    const auto members = Members();
    const Vector2 size = Object().Size();
    const Vector2 cell = CellSize(members);
    const Vector2 step = cell + _gap;
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsFor(size.x, cell.x);
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // The width is that of this row and the height that of all rows. With 7 members in 3
        // columns the last row is one cell wide and is aligned as such, while the rows stay evenly
        // spaced.
        const Vector2 used = Vector2(std::min(columns, count - row * columns), rows) * step - _gap;
        const Vector2 start = (size - PaddingSize() - used) * AlignmentShare(_align);
        Place(*members[static_cast<size_t>(index)], start + Vector2(index % columns, row) * step, cell);
    }
}

} // namespace engine
