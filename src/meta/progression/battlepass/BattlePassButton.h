#pragma once

#include "ui/buttons/ButtonDefault.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
} // namespace data

namespace meta {

class BattlePassStepsCorePresenter;
class IBattlePassWindowService;

/// The pass's banner in the main window.
class BattlePassButtonView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    Ref<ui::ButtonDefault> Button;
    Ref<SceneObject> ButtonBlink;
    Ref<SceneObject> Progress;
    Ref<Image> PointsFillAmount;
    Ref<Label> PointsFillText;
    Ref<Label> NumberText;

    FIELDS(Button, ButtonBlink, Progress, PointsFillAmount, PointsFillText, NumberText)
};

/// Shows the way to the next step on the banner, or makes it blink while a reward waits.
class BattlePassButtonPresenter final : public Owner {
public:
    INJECT(BattlePassButtonPresenter(Ref<BattlePassButtonView> view, BattlePassStepsCorePresenter& steps,
                                     IBattlePassWindowService& window, data::ResourceService& resources,
                                     data::CommonConstantsConfig& constants));

    void UpdateView();

private:
    Ref<BattlePassButtonView> _view;
    BattlePassStepsCorePresenter& _battlePassStepsCorePresenter;
    data::CommonConstantsConfig& _constantsConfig;
};

} // namespace meta
