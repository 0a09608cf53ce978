/*
 * Shows a long list through a small pool of item views. `MeasureRows` works out where each row
 * starts, and `ShowVisible` searches those starts for the items in sight, releasing the views that
 * have left and taking spare or new ones for the items that came. `Refresh` does both again, and
 * has to follow a change of items or width, because `ScrollToItem` and `TakeView` also read
 * `_rowTops`.
 */
#include "engine/canvas/RecyclingList.h"

#include "engine/canvas/Layout.h"

namespace engine {

REGISTER_COMPONENT(RecyclingList)

SceneObject& RecyclingList::FindContent() const {
    if (_item->IsChildOf(Object()))
        _item->SetActive(false);
    SceneObject& content = SceneObject::Create("Content", &Object());
    content.SetLayer(Object().Layer());
    content.SetLayout(RectLayout::Stretched());
    return content;
}

void RecyclingList::ResetItems(int count, Binder bind) {
    _count = std::max(count, 0);
    _bind = std::move(bind);
    Refresh();
}

void RecyclingList::Refresh() {
    for (const auto& [index, view] : std::exchange(_views, {}))
        Release(*view);
    MeasureRows();
    SetOffset(Offset());
    ShowVisible();
}

SceneObject* RecyclingList::ViewOf(int index) const {
    const auto view = _views.find(index);
    return view != _views.end() ? view->second.Get() : nullptr;
}

void RecyclingList::ScrollToItem(int index, float alignment) {
    if (_count == 0)
        return;
    const auto row = static_cast<size_t>(math::Clamp(index, 0, _count - 1) / _perRow);
    // A row ends one gap before the next start, and the extra entry in `_rowTops` makes this hold
    // for the last row too. With an alignment of 1 that end meets the bottom of the view.
    SetOffset(math::Lerp(_rowTops[row], _rowTops[row + 1] - _gap.y, alignment) - Object().Size().y * alignment);
    ShowVisible();
}

void RecyclingList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (_measuredWidth != Object().Size().x)
        Refresh();
    else
        ShowVisible();
}

int RecyclingList::ColumnsThatFit() const {
    // A row of n items has only n - 1 gaps, so one gap is added to the width: 320 with items of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return math::Clamp(math::FloorToInt((Object().Size().x + _gap.x) / (_item->SizeDelta().x + _gap.x)), 1, 100);
}

void RecyclingList::MeasureRows() {
    _measuredWidth = Object().Size().x;
    _perRow = _columns > 0 ? _columns : ColumnsThatFit();
    const auto* layout = _item->GetComponent<ILayoutContent>();
    const bool rowsDiffer = _perRow == 1 && layout && layout->Fits(1);
    _rowTops = {_padding};
    for (int first = 0; first < _count; first += _perRow) {
        float height = _item->SizeDelta().y;
        if (rowsDiffer) {
            // Binding is the only way to learn the height, so here the binder runs for each item,
            // in sight or not. `TakeView` needs the row's own start, which is already in
            // `_rowTops`.
            SceneObject& view = TakeView(first);
            height = view.Size().y;
            Release(view);
        }
        _rowTops.push_back(_rowTops.back() + height + _gap.y);
    }
    Content().SetSizeDelta({0, std::max(_rowTops.back() - _gap.y + _padding, 0.0f)});
}

void RecyclingList::ShowVisible() {
    if (_count == 0)
        return;
    const auto rowsStartingBy = [&](float depth) {
        return static_cast<int>(std::ranges::upper_bound(_rowTops, depth) - _rowTops.begin());
    };
    // The last row to start at or above the upper edge is the first in sight: starts of 10, 35 and
    // 60 with an offset of 40 give 2 - 1, row 1.
    const int begin = std::max(rowsStartingBy(Offset()) - 1, 0) * _perRow;
    const int end = std::min(rowsStartingBy(Offset() + Object().Size().y) * _perRow, _count);
    // Views are released before any are taken, so the loop below can reuse them.
    std::erase_if(_views, [&](const auto& entry) {
        const bool isOutOfSight = entry.first < begin || entry.first >= end;
        if (isOutOfSight)
            Release(*entry.second);
        return isOutOfSight;
    });
    for (int index = begin; index < end; ++index) {
        if (_views.contains(index))
            continue;
        SceneObject& view = TakeView(index);
        view.SetSiblingIndex(index - begin);
        _views[index] = view;
    }
}

SceneObject& RecyclingList::TakeView(int index) {
    if (_spareViews.empty())
        _spareViews.emplace_back(_item->Clone(&Content()));
    SceneObject& view = *_spareViews.back();
    _spareViews.pop_back();

    RectLayout layout = view.Layout();
    layout.AnchorMin.y = layout.AnchorMax.y = 1;
    if (layout.AnchorMin.x == layout.AnchorMax.x) {
        layout.AnchorMin.x = layout.AnchorMax.x = layout.Pivot.x = 0.5f;
        const float fromMiddle = static_cast<float>(index % _perRow) - static_cast<float>(_perRow - 1) / 2;
        layout.AnchoredPosition.x = fromMiddle * (layout.SizeDelta.x + _gap.x);
    }
    view.SetLayout(layout);
    view.SetActive(true);
    _bind(view, index);
    // What was bound may change the height, which the placement below needs.
    RebuildLayout(view);
    const float top = _rowTops.at(static_cast<size_t>(index / _perRow));
    // With top 35, height 20 and a pivot in the middle, the pivot goes to -45.
    view.SetAnchoredPosition({layout.AnchoredPosition.x, -top - view.Size().y * (1 - layout.Pivot.y)});
    return view;
}

void RecyclingList::Release(SceneObject& view) {
    view.SetActive(false);
    view.SetAsLastSibling();
    _spareViews.emplace_back(view);
}

} // namespace engine
