/*
 * Scales matching effects in place, so two calls with 0.5 leave a quarter; effects without a value
 * are skipped.
 */
#include "battle/frame/tables/EffectSetup.h"

namespace battle {

void ScaleEffects(std::vector<EffectSetup>& effects, EffectTypeId type, float factor) {
    for (EffectSetup& effect : effects)
        if (effect.EffectTypeId == type && effect.ValueData)
            effect.ValueData->BaseScale *= factor;
}

} // namespace battle
