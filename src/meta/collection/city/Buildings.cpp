/*
 * Registers the city's scene components and drives their taps, fly texts and the mine's looping
 * animation. The mine passes its calls to its animator, where one method picks a position in the
 * loop and another runs or freezes it. Construct must come before the animation's events, since
 * they refresh the rising text by calling the function it stores.
 */
#include "meta/collection/city/Buildings.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/fly/FlyTextService.h"

namespace meta {

REGISTER_COMPONENT(TownHallBuilding)
REGISTER_COMPONENT(WorkshopBuilding)
REGISTER_COMPONENT(ForgeBuilding)
REGISTER_COMPONENT(ArchersTowerBuilding)
REGISTER_COMPONENT(MysteriousSourceBuilding)
REGISTER_COMPONENT(PortBuilding)
REGISTER_COMPONENT(MineBuildingAnimator)
REGISTER_COMPONENT(MineBuilding)
REGISTER_COMPONENT(City)

namespace {

constexpr const char* MineState = "Mine";

} // namespace

BaseBuilding& BaseBuilding::SetClickAction(Action action) {
    // The plot gets its copy first, because the move below gives the action away.
    if (_plot)
        _plot->SetClickAction(action);
    _button->SetClickAction(std::move(action));
    return *this;
}

void BaseBuilding::SetPlotActive(bool isActive) {
    if (_plot)
        _plot->Object().SetActive(isActive);
}

void BaseBuilding::ShowFlyText(const std::string& textKey) {
    ui::FlyTextService::Create(*_flyTextPoint, textKey);
}

void MineBuildingAnimator::Construct(std::function<std::string()> flyText) {
    _flyText = std::move(flyText);
    Listen(_animator->EventRaised, [this](const std::string&) { SetTickGold(); });
}

// A time of 2.5 starts the loop at 0.5, and -0.25 starts it at 0.75, since floor rounds down to
// -1.
void MineBuildingAnimator::SetAnimationState(bool isBuyed, float normalizedTime) {
    // The state loops, so only the fraction of a round counts.
    if (isBuyed)
        _animator->Play(MineState, normalizedTime - std::floor(normalizedTime));
    SetAnimationActive(isBuyed);
}

// Stopping plays the state again before freezing it; running only restores the speed, which keeps
// the position just set.
void MineBuildingAnimator::SetAnimationActive(bool isActive) {
    if (!isActive)
        _animator->Play(MineState);
    _animator->SetSpeed(isActive ? 1 : 0);
}

void MineBuildingAnimator::SetTickGold() {
    FlyText->SetText(_flyText());
}

// True means that the mine is full: the claim view appears and the cart stops.
void MineBuilding::SetMiningActive(bool isMineComplete) {
    _claimGoldView->SetActive(isMineComplete);
    _animator->SetAnimationActive(!isMineComplete);
}

} // namespace meta
