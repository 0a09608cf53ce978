/*
 * Names the two turret types with fixed numbers and makes their names available to enum parsing.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

enum class TurretType { Tesla = 0, WellMana = 1 };
DESCRIBE_ENUM(TurretType, Tesla, WellMana)

} // namespace battle
