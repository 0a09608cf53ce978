/*
 * Connects the list to the step models and the back button to its receiver.
 */
#include "meta/progression/roadmap/RoadmapWindow.h"

namespace meta {

REGISTER_COMPONENT(RoadMapListAdapter)
REGISTER_COMPONENT(RoadmapWindow)

void RoadMapListAdapter::Init(int count, std::function<RoadmapItemModel(int viewIndex)> makeModel) {
    // The list keeps `makeModel` and calls it later, so whatever it captures must live as long as
    // the list can bind rows.
    _list->ResetItems(count, [makeModel = std::move(makeModel)](SceneObject& row, int viewIndex) {
        const RoadmapItemModel model = makeModel(viewIndex);
        row.SetName(fmt::format("RoadMapProgress_{0}", model.StepProgress));
        row.RequireComponent<RoadMapBigItem>().Setup(model);
    });
}

RoadMapBigItem* RoadMapListAdapter::GetItemView(int viewIndex) const {
    const SceneObject* row = _list->ViewOf(viewIndex);
    return row ? row->GetComponent<RoadMapBigItem>() : nullptr;
}

void RoadmapWindow::Init(IRoadmapWindowEventReceiver& receiver) {
    // The receiver is held by reference and must outlive the click action.
    _backButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

} // namespace meta
