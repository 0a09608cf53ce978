#pragma once

namespace battle {
class GameEntity;
}

namespace battle::EffectApplicationHelper {

/// Whether the armament touches the target in this step and has not hit it before.
bool CanApplyEffectOrStatus(const GameEntity& armament, int targetId);

} // namespace battle::EffectApplicationHelper
