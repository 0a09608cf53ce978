/*
 * Turns collected rewards into icons that fly to the matching resource bar. Each reward is checked
 * on its own and, if it has a bar, starts a Fly task that runs on without the caller. The task
 * takes icons from the prefab factory, waits for the animation and gives them back.
 */
#include "ui/fly/FlyIconService.h"

#include "data/prefabs/PrefabFactory.h"
#include "data/presets/SpritePreset.h"
#include "engine/render/Screen.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/fly/FlyIcon.h"

namespace ui {

FlyIconService::FlyIconService(data::IPrefabFactory& prefabFactory,
                               ActiveResourceBarsService& activeResourceBarsService)
    : _prefabFactory(prefabFactory), _activeResourceBarsService(activeResourceBarsService) {}

void FlyIconService::AppearAndFlyTo(const data::RewardList& rewards, Vector3 from) {
    for (const data::RewardData& reward : rewards) {
        AppearAndFlyTo(reward, from);
        // Moves on for rewards that show nothing too, so a skipped reward leaves a gap. At a
        // screen scale of 2 the step is -50.
        from.y += IconsOffsetY * Screen::Scale();
    }
}

void FlyIconService::AppearAndFlyTo(const data::RewardData& reward, Vector3 from) {
    const auto* resource = reward.TryAs<data::ResourceReward>();
    const ResourceBar* bar = resource ? _activeResourceBarsService.GetActiveBar(resource->ResourceType) : nullptr;
    // Quantity has to be positive, because the number of icons comes from its square root.
    if (bar && reward.Quantity > 0)
        Launch(Fly(reward, from, bar->IconPosition()));
}

// The reward is taken by value, as the task outlives the call that passed it by reference.
Task<> FlyIconService::Fly(data::RewardData reward, Vector3 from, Ref<SceneObject> target) {
    const Sprite sprite = data::SpritePreset::Instance().GetSprite(reward, 0);
    // The root keeps big rewards modest: 1 gives one icon, 50 gives 8, and from 842 upwards the
    // limit of 30 holds.
    std::vector<Ref<FlyIcon>> icons(
        static_cast<size_t>(std::min(math::CeilToInt(std::sqrt(reward.Quantity)), MaxRewardIcons)));
    for (Ref<FlyIcon>& icon : icons) {
        icon = _prefabFactory.Get<FlyIcon>(target.Get());
        icon->SetSprite(sprite);
    }
    co_await FlyIconsController::FlyIconsToTarget(icons, from, target);
    for (const Ref<FlyIcon>& icon : icons) {
        // Icons are children of the target during the flight and may have been destroyed with it,
        // so each is checked before it is released.
        if (icon)
            _prefabFactory.Release(*icon);
    }
}

} // namespace ui
