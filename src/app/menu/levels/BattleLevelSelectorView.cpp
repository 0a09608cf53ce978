/*
 * Joins a circular list of level cards to its two arrows. Init sets the click actions and the
 * focus listener and then starts the list; an arrow click moves the focus by one, and each focus
 * change sets the arrows again.
 */
#include "app/menu/levels/BattleLevelSelectorView.h"

namespace app {

REGISTER_COMPONENT(BattleLevelSelectorView)

void BattleLevelSelectorView::Init(int contentCount, ContentMaker getContentFunc, int focusedContentId) {
    _previousButton->SetClickAction([this] { Step(-1); });
    _nextButton->SetClickAction([this] { Step(1); });
    Listen(ScrollList->FocusingBoxChanged, [this](ListBox*, ListBox&) { UpdateArrows(); });
    const auto fill = [getContent = std::move(getContentFunc)](ListBox& box) {
        // The cast to a reference throws std::bad_cast if the list is built with another kind of
        // box.
        dynamic_cast<BattleLevelItem&>(box).UpdateDisplayContent(getContent(box.ContentId()));
    };
    // Comes last, so that a focus change raised during the set-up already finds its listener.
    ScrollList->Initialize(contentCount, fill, focusedContentId);
}

Task<> BattleLevelSelectorView::AnimateReadyStars(int oldStarsCount, int newStarsCount) {
    co_await Delay(_initialDelay);
    // The cast yields null when no box is in focus; then just the two pauses run.
    if (auto* item = dynamic_cast<BattleLevelItem*>(ScrollList->FocusedBox()))
        co_await item->AnimateReady(oldStarsCount, newStarsCount, _perItemDelay);
    co_await Delay(_afterItemsDelay);
}

void BattleLevelSelectorView::Step(int direction) {
    if (ScrollList->IsInteractable())
        ScrollList->SelectContentId(ScrollList->FocusedContentId() + direction);
}

void BattleLevelSelectorView::UpdateArrows() {
    // Step does not check the range. Ids start at 0, so with 10 levels this arrow goes off at id 0
    // and the next one at id 9.
    _previousButton->SetActive(ScrollList->FocusedContentId() > 0);
    _nextButton->SetActive(ScrollList->FocusedContentId() + 1 < ScrollList->ContentCount());
}

} // namespace app
