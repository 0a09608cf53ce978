#pragma once

#include "battle/effects/EffectTypes.h"
#include "framework/Prelude.h"

namespace ui {
class ImageWrapper;
}

namespace battle {

/// Shows kinds of damage as icons, as many as it has slots for.
class DamageTypesWidget final : public Component {
public:
    void SetDamageTypes(const std::vector<EffectGroup>& damageTypes);
    void SetDamageType(EffectGroup damageType) { SetDamageTypes({damageType}); }
    void InitIcon(int index, EffectGroup damageType);

private:
    std::vector<Ref<ui::ImageWrapper>> _damageTypeIcons;

    FIELDS(_damageTypeIcons)
};

} // namespace battle
