/*
 * Splits the battle button into a view that holds the scene objects and a presenter that remembers
 * availability and handles the payment.
 */
#pragma once

#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonDefault.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
} // namespace data
namespace ui {
class IInsufficientResourceService;
}

namespace app {

/// The big button that starts a battle.
class BattleButtonView final : public Component {
public:
    void Init(int fightEnergyPrice, Action buttonClicked);
    void SetIsAvailableVisual(bool isAvailable);

private:
    Ref<SceneObject> _blinkVfx;
    Ref<ui::AnimatorWrapper> _swordAnimator;
    Ref<ui::ButtonDefault> _button;

    FIELDS(_blinkVfx, _swordAnimator, _button)
};

/// Takes the energy for a battle, if the level in focus may be played.
class BattleButtonPresenter final {
public:
    INJECT(BattleButtonPresenter(BattleButtonView& view, data::CommonConstantsConfig& constants,
                                 data::ResourceService& resources,
                                 ui::IInsufficientResourceService& insufficientResource))
        : _view(view), _constants(constants), _resources(resources), _insufficientResource(insufficientResource) {}

    // Sets the price text and the click handler, which the constructor doesn't do, so it must run
    // before the button can react.
    void Init();
    void SetIsAvailableVisual(bool isAvailable);
    // Hiding the button doesn't change the remembered availability.
    void SetViewActive(bool isCastle);

    // Raised from the success callback of the spending, so a click on a locked level doesn't raise
    // it.
    Event<> BattlePriceSpent;

private:
    void OnClicked();

    Ref<BattleButtonView> _view;
    data::CommonConstantsConfig& _constants;
    data::ResourceService& _resources;
    ui::IInsufficientResourceService& _insufficientResource;
    // Until someone passes false, a click goes straight to the payment.
    bool _isAvailable = true;
};

} // namespace app
