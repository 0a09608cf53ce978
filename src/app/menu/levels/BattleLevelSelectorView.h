#pragma once

#include "app/menu/levels/BattleLevelItem.h"

namespace app {

/// The row of level cards, which turns by a drag or by its arrows.
class BattleLevelSelectorView final : public Component {
public:
    using ContentMaker = std::function<BattleLevelItemListContent(int boxIndex)>;

    void Init(int contentCount, ContentMaker getContentFunc, int focusedContentId);
    /// On the card in focus, with a pause before and after.
    Task<> AnimateReadyStars(int oldStarsCount, int newStarsCount);

    Ref<CircularList> ScrollList;

private:
    void Step(int direction);
    void UpdateArrows();

    Ref<ui::ButtonDefault> _previousButton;
    Ref<ui::ButtonDefault> _nextButton;
    float _initialDelay = 1;
    float _perItemDelay = 0.5f;
    float _afterItemsDelay = 0.5f;

    FIELDS(ScrollList, _previousButton, _nextButton, _initialDelay, _perItemDelay, _afterItemsDelay)
};

} // namespace app
