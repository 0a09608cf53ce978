#pragma once

#include "battle/session/hud/EnemyVisualData.h"
#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
class TextWrapper;
} // namespace data
namespace meta {
class DamageModifierCollectionPresenter;
}
namespace ui {
class AnimatorWrapper;
class ButtonDefault;
class ImageWrapper;
} // namespace ui

namespace battle {

/// The pop-up in the battle window that introduces a monster.
class BattleNewMonsterInfoView final : public Component {
public:
    Ref<SceneObject> ModifiersContainer;
    Ref<ui::AnimatorWrapper> Animator;
    Ref<data::TextWrapper> NameLabel;
    Ref<data::TextWrapper> InfoLabel;
    Ref<ui::ImageWrapper> Portrait;
    Ref<ui::ButtonDefault> CloseButton;

    FIELDS(ModifiersContainer, Animator, NameLabel, InfoLabel, Portrait, CloseButton)
};

/// Shows one monster in the pop-up.
class BattleNewMonsterInfoPresenter final : public Owner {
public:
    /// In battle time.
    static constexpr float ShowSeconds = 8;

    BattleNewMonsterInfoPresenter(BattleNewMonsterInfoView& view, data::IPrefabFactory& prefabs);
    ~BattleNewMonsterInfoPresenter() override;

    /// Ends once the pop-up has gone again, by itself or by its button.
    Task<> Show(EnemyVisualData enemy);

private:
    Ref<BattleNewMonsterInfoView> _view;
    std::unique_ptr<meta::DamageModifierCollectionPresenter> _modifiers;
    CancellationSource _closing;
};

} // namespace battle
