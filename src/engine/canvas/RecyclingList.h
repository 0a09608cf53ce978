#pragma once

#include "engine/canvas/ScrollView.h"

#include <map>

namespace engine {

/// A vertical list or grid that has views only for the items in sight, and reuses them as it scrolls.
/// Views are copies of `_item`. In a list they may differ in height, if that is a layout that fits its height.
class RecyclingList final : public ScrollView {
public:
    /// Fills a view with the item of that index.
    using Binder = std::function<void(SceneObject& view, int index)>;

    /// Shows `count` items, keeping the scroll position as far as it can.
    void ResetItems(int count, Binder bind);
    /// Fills the present views again.
    void Refresh();

    int Count() const { return _count; }
    /// Null when the item is out of sight.
    SceneObject* ViewOf(int index) const;
    /// Scrolls at once so that the item is at the top (0), in the middle (0.5) or at the bottom (1) of the view.
    void ScrollToItem(int index, float alignment = 0);

private:
    SceneObject& FindContent() const override;
    void OnLateUpdate() override;

    int ColumnsThatFit() const;
    void MeasureRows();
    void ShowVisible();
    SceneObject& TakeView(int index);
    void Release(SceneObject& view);

    Ref<SceneObject> _item;
    /// 0 for as many as fit.
    int _columns = 1;
    Vector2 _gap;
    /// Above the first row and below the last.
    float _padding = 0;

    Binder _bind;
    int _count = 0;
    int _perRow = 1;
    float _measuredWidth = 0;
    /// How far down each row starts, and then where one more would.
    std::vector<float> _rowTops;
    std::map<int, Ref<SceneObject>> _views;
    std::vector<Ref<SceneObject>> _spareViews;

    FIELDS_WITH_BASE(ScrollView, _item, _columns, _gap, _padding)
};

} // namespace engine
