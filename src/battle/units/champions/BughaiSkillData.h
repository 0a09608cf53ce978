#pragma once

#include "framework/Prelude.h"

namespace battle {

/// The hit point of the Bughai skill and two opposite corners of the rectangle it damages.
struct BughaiSkillData {
    Vector3 DamagePosition;
    Vector3 DamageBottomLeftPosition;
    Vector3 DamageTopRightPosition;
};

} // namespace battle
