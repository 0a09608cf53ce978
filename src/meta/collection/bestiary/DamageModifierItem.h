#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/prefabs/DefaultPrefabAttribute.h"
#include "ui/windows/BaseCollectionPresenter.h"

namespace data {
class TextWrapper;
}
namespace ui {
class ImageWrapper;
}

namespace meta {

/// Says how much more or less a monster suffers from one kind of damage.
class DamageModifierItem final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/DamageModifierItem"};

    /// `value` is the factor on the damage.
    void Setup(const std::string& iconPath, float value);
    static std::string GetValueText(float value);

private:
    Ref<ui::ImageWrapper> _damageTypeIcon;
    Ref<data::TextWrapper> _valueText;

    FIELDS(_damageTypeIcon, _valueText)
};

/// Lists a monster's weaknesses and resistances.
class DamageModifierCollectionPresenter final : public ui::BaseCollectionPresenter<DamageModifierItem> {
public:
    INJECT(DamageModifierCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabs))
        : BaseCollectionPresenter(container, prefabs) {}

    void SetupItems(const std::vector<battle::VulnerabilityModifier>& modifiers);
};

} // namespace meta
