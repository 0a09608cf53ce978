#pragma once

#include "engine/canvas/RecyclingList.h"
#include "meta/progression/roadmap/RoadMapBigItem.h"
#include "ui/windows/BaseWindow.h"

namespace meta {

/// Binds the rows of a recycling list to road-map steps.
class RoadMapListAdapter final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// `makeModel` is asked whenever a row comes into sight, so a row never shows a stale state.
    void Init(int count, std::function<RoadmapItemModel(int viewIndex)> makeModel);
    /// Null while the row is out of sight.
    RoadMapBigItem* GetItemView(int viewIndex) const;
    /// To the top (0), the middle (0.5) or the bottom (1) of the list.
    void ScrollTo(int viewIndex, float alignment) const { _list->ScrollToItem(viewIndex, alignment); }

private:
    Ref<RecyclingList> _list;

    FIELDS(_list)
};

class IRoadmapWindowEventReceiver {
public:
    virtual ~IRoadmapWindowEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// The free road map, climbing from its first step at the bottom.
class RoadmapWindow final : public ui::BaseWindow {
public:
    void Init(IRoadmapWindowEventReceiver& receiver);
    RoadMapListAdapter& ListAdapter() const { return *_listAdapter; }

private:
    Ref<ui::ButtonDefault> _backButton;
    Ref<RoadMapListAdapter> _listAdapter;

    FIELDS_WITH_BASE(BaseWindow, _backButton, _listAdapter)
};

} // namespace meta
