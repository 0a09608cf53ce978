/*
 * Shows or hides a tab and plays the animation named after its state.
 */
#include "ui/buttons/TabGroup.h"

namespace ui {

REGISTER_COMPONENT(TabItem)

void TabItem::SetActive(bool isActive) {
    Object().SetActive(isActive);
    // A tab shown again stays Inactive until AnimateToState is called.
    if (!isActive)
        CurrentState = State::Inactive;
}

Task<> TabItem::AnimateToState(State state) {
    CurrentState = state;
    return _animator->PlayAnimationAndWait(EnumName(state), true);
}

} // namespace ui
