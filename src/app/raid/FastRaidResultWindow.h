/*
 * Splits the loot window into a view, which holds the scene references, and a presenter, which
 * acts on them. The view reports a click through the receiver interface, so it does not depend on
 * the presenter's type.
 */
#pragma once

#include "data/rewards/RewardData.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/windows/BasePresenter.h"

namespace meta {
class RewardsCollectionPresenter;
}

namespace app {

class IFastRaidResultEventReceiver {
public:
    virtual ~IFastRaidResultEventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// Lists the loot of a fast raid.
class FastRaidResultWindow final : public ui::BaseWindow {
public:
    // The button's action keeps a reference to the receiver, which must therefore outlive it.
    void Init(IFastRaidResultEventReceiver& receiver);

    Ref<SceneObject> RewardsContainer;

private:
    Ref<ui::ButtonListener> _closeButton;

    FIELDS_WITH_BASE(BaseWindow, RewardsContainer, _closeButton)
};

class FastRaidResultPresenter final : public ui::BasePresenter<FastRaidResultWindow>,
                                      public IFastRaidResultEventReceiver {
public:
    void Show(const data::RewardList& rewards);
    void OnCloseClicked() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(FastRaidResultWindow& window) override;

    // Null until OnWindowLoaded creates it for the window's container.
    std::shared_ptr<meta::RewardsCollectionPresenter> _rewardsCollectionPresenter;
};

} // namespace app
