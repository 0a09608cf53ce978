#pragma once

#include "framework/Prelude.h"

namespace battle {

/// Marks the scene object under which the pooled views of a battle stand.
class EnemyContainer final : public Component {};

} // namespace battle
