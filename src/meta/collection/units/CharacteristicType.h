#pragma once

#include "engine/core/Enum.h"

namespace meta {

/// The lines that the window of a unit or a building can show.
enum class CharacteristicType {
    Damage = 0,
    AttackSpeed = 1,
    Income = 2,
    ExtraHp = 3,
    ExtraMana = 4,
    ExtraArchersDamage = 5,
    ExtraChampionsDamage = 6,
    Health = 7,
};
DESCRIBE_ENUM(CharacteristicType, Damage, AttackSpeed, Income, ExtraHp, ExtraMana, ExtraArchersDamage,
              ExtraChampionsDamage, Health)

} // namespace meta
