#pragma once

#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"

namespace battle::EffectApplicationHelper {

/// Whether the armament touches the target in this step and has not hit it before.
inline bool CanApplyEffectOrStatus(const GameEntity& armament, int targetId) {
    return ContainsId(armament.TargetBuffer(), targetId) &&
           !(armament.HasProcessedTargetBuffer() && ContainsId(armament.ProcessedTargetBuffer(), targetId));
}

} // namespace battle::EffectApplicationHelper
