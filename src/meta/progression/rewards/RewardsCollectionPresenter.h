/*
 * Shows a reward list as items under a container, one item per reward.
 */
#pragma once

#include "ui/rewards/RewardItem.h"
#include "ui/windows/BaseCollectionPresenter.h"

namespace meta {

/// Lists rewards under a container.
class RewardsCollectionPresenter final : public ui::BaseCollectionPresenter<ui::RewardItem> {
public:
    INJECT(RewardsCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabs))
        : BaseCollectionPresenter(container, prefabs) {}

    void SetupItems(const data::RewardList& rewards) {
        // Clears the previous items first, so a repeated call replaces the list instead of adding
        // to it. An empty list just clears.
        Dispose();
        for (const data::RewardData& reward : rewards)
            CreateItem().Init(reward);
    }
};

} // namespace meta
