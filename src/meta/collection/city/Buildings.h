#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
} // namespace engine
namespace ui {
class ButtonListener;
}

namespace meta {

/// A building in the city scene.
class BaseBuilding : public Component {
public:
    BaseBuilding& SetClickAction(Action action);
    void SetActive(bool isActive) { Object().SetActive(isActive); }
    /// The plot marks where the building will stand, and takes its taps until then.
    void SetPlotActive(bool isActive);
    void ShowFlyText(const std::string& textKey);

private:
    Ref<ui::ButtonListener> _button;
    Ref<SceneObject> _flyTextPoint;
    OptionalRef<ui::ButtonListener> _plot;

    FIELDS(_button, _flyTextPoint, _plot)
};

class TownHallBuilding final : public BaseBuilding {};
class WorkshopBuilding final : public BaseBuilding {};
class ForgeBuilding final : public BaseBuilding {};
class ArchersTowerBuilding final : public BaseBuilding {};
class MysteriousSourceBuilding final : public BaseBuilding {};
class PortBuilding final : public BaseBuilding {};

/// Rolls the mine's cart, and writes the text that rises from each load.
class MineBuildingAnimator final : public Component {
public:
    void Construct(std::function<std::string()> flyText);
    void SetAnimationState(bool isBuyed, float normalizedTime);
    void SetAnimationActive(bool isActive);

private:
    void SetTickGold();

    Ref<Label> FlyText;
    Ref<Animator> _animator;
    std::function<std::string()> _flyText;

    FIELDS(FlyText, _animator)
};

/// The gold mine, which works until it is full and then asks to be emptied.
class MineBuilding final : public BaseBuilding {
public:
    void Construct(std::function<std::string()> flyText) { _animator->Construct(std::move(flyText)); }
    void SetMiningActive(bool isMineComplete);
    void SetViewBuyed(bool isBuyed, float playbackTime) { _animator->SetAnimationState(isBuyed, playbackTime); }

private:
    Ref<MineBuildingAnimator> _animator;
    Ref<SceneObject> _claimGoldView;

    FIELDS_WITH_BASE(BaseBuilding, _animator, _claimGoldView)
};

/// The root of the city scene.
class City final : public Component {
public:
    Ref<meta::MineBuilding> MineBuilding;
    Ref<meta::PortBuilding> PortBuilding;
    Ref<meta::TownHallBuilding> TownHallBuilding;
    Ref<meta::WorkshopBuilding> WorkshopBuilding;
    Ref<meta::ArchersTowerBuilding> ArchersTowerBuilding;
    Ref<meta::ForgeBuilding> ForgeBuilding;
    Ref<meta::MysteriousSourceBuilding> MysteriousSourceBuilding;

    FIELDS(MineBuilding, PortBuilding, TownHallBuilding, WorkshopBuilding, ArchersTowerBuilding, ForgeBuilding,
           MysteriousSourceBuilding)
};

} // namespace meta
