/*
 * Shows one icon for each damage type, in the order given, and hides the rest.
 */
#include "battle/frame/damagetypes/DamageTypesWidget.h"

#include "ui/widgets/ImageWrapper.h"

namespace battle {

REGISTER_COMPONENT(DamageTypesWidget)

void DamageTypesWidget::SetDamageTypes(const std::vector<EffectGroup>& damageTypes) {
    // The loop runs over the icons: with three icons and two types the third is hidden, and types
    // beyond the last icon are not shown.
    for (size_t i = 0; i < _damageTypeIcons.size(); ++i) {
        _damageTypeIcons[i]->SetActive(i < damageTypes.size());
        if (i < damageTypes.size())
            InitIcon(static_cast<int>(i), damageTypes[i]);
    }
}

void DamageTypesWidget::InitIcon(int index, EffectGroup damageType) {
    _damageTypeIcons.at(index)->Load(fmt::format("DamageTypeIcons/DamageType_{0}", damageType));
}

} // namespace battle
