#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/session/cards/BattleCardEvolveService.h"
#include "battle/session/cards/BattleCardService.h"

namespace data {
class TextWrapper;
}
namespace ui {
class AnimatorWrapper;
class ButtonListener;
class ImageWrapper;
} // namespace ui

namespace battle {

class DamageTypesWidget;

enum class EvolvePointState { NonApplied = 0, Applied = 1, NextToApply = 2 };
DESCRIBE_ENUM(EvolvePointState, NonApplied, Applied, NextToApply)

/// One step of a champion's way to evolving.
class EvolvePointView final : public Component {
public:
    void SetState(EvolvePointState state);

private:
    OrderedMap<EvolvePointState, Ref<SceneObject>> _viewObjects;

    FIELDS(_viewObjects)
};

/// The part of a card that only evolve cards and epic cards show.
class BattleCardEvolveView final : public Component {
public:
    void SetEvolve(const BattleCardEvolveData& evolve, bool isJustSelected);

private:
    /// The last one is the star of the epic card.
    std::vector<Ref<EvolvePointView>> _points;
    std::vector<Ref<SceneObject>> _epicCardViews;

    FIELDS(_points, _epicCardViews)
};

/// A battle card on the screen.
class BattleCardItem final : public Component {
public:
    static constexpr bool NeedsRect = true;
    using ClickAction = std::function<void(BattleCardItem&)>;

    /// Without `onClick` it ignores taps.
    void Init(BattleCard card, const BattleCardService& texts, const BattleCardEvolveData& evolve, bool isNew,
              ClickAction onClick);
    /// Shows the kind of damage in place of the skill's icon.
    void SetupDamageType(EffectGroup damageType);
    void UpdateEvolve(const BattleCardEvolveData& evolve, bool isJustSelected);
    /// "Idle", "Select" or "Hide". They play while the battle's time is stopped.
    Task<> PlayAnimation(std::string state);

    const BattleCard& Data() const { return _data; }

private:
    Ref<ui::ImageWrapper> _unitIcon;
    Ref<ui::ImageWrapper> _skillIcon;
    Ref<data::TextWrapper> _unitName;
    Ref<data::TextWrapper> _skillInfo;
    Ref<data::TextWrapper> _levelText;
    Ref<SceneObject> _levelContainer;
    Ref<SceneObject> _newPimp;
    Ref<ui::ButtonListener> _button;
    Ref<ui::AnimatorWrapper> _animator;
    Ref<DamageTypesWidget> _damageTypesWidget;
    Ref<BattleCardEvolveView> _evolveView;
    BattleCard _data;

    FIELDS(_unitIcon, _skillIcon, _unitName, _skillInfo, _levelText, _levelContainer, _newPimp, _button, _animator,
           _damageTypesWidget, _evolveView)
};

} // namespace battle
