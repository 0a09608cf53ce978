/*
 * Changes one coordinate of a rectangle by reading its layout, altering it and writing it back.
 * The two edge setters share `SetOffsets`, which keeps the opposite edge in place by changing size
 * and position together.
 */
#include "ui/widgets/RectTransformExtensions.h"

namespace ui {
namespace {

float OffsetBottom(const RectLayout& layout) {
    return layout.AnchoredPosition.y - layout.SizeDelta.y * layout.Pivot.y;
}

SceneObject& SetOffsets(SceneObject& rect, float bottom, float top) {
    RectLayout layout = rect.Layout();
    layout.SizeDelta.y = top - bottom;
    // With bottom 10, top 50 and pivot 0.5, the height is 40 and the position 30; `OffsetBottom`
    // turns that back into 10.
    layout.AnchoredPosition.y = bottom + layout.SizeDelta.y * layout.Pivot.y;
    rect.SetLayout(layout);
    return rect;
}

} // namespace

SceneObject& SetAnchoredX(SceneObject& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    return rect;
}

SceneObject& SetAnchoredY(SceneObject& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    return rect;
}

SceneObject& SetOffsetTop(SceneObject& rect, float top) {
    return SetOffsets(rect, OffsetBottom(rect.Layout()), top);
}

SceneObject& SetOffsetBottom(SceneObject& rect, float bottom) {
    return SetOffsets(rect, bottom, OffsetBottom(rect.Layout()) + rect.SizeDelta().y);
}

} // namespace ui
