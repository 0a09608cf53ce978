/*
 * Numbers the kinds of status and describes them by name.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

// The explicit numbers keep each kind's value the same when entries are moved or inserted.
enum class StatusTypeId {
    Unknown = 0,
    Freeze = 1,
    Slow = 2,
    AttackDamageBonus = 3,
    AttackSpeedBonus = 4,
    AllVulnerability = 5,
    Bury = 6,
    InvisibleToEnemies = 7,
    AttackInability = 8,
    Stun = 9,
    FireVulnerability = 10,
    WaterVulnerability = 11,
    NatureVulnerability = 12,
    LightVulnerability = 13,
    DarknessVulnerability = 14,
    LightningVulnerability = 15,
    Poison = 16,
    Fast = 17,
    SpawnEnemyOnDeath = 18,
};
// The list repeats the enumerators by hand, so a new kind has to be added here as well.
DESCRIBE_ENUM(StatusTypeId, Unknown, Freeze, Slow, AttackDamageBonus, AttackSpeedBonus, AllVulnerability, Bury,
              InvisibleToEnemies, AttackInability, Stun, FireVulnerability, WaterVulnerability, NatureVulnerability,
              LightVulnerability, DarknessVulnerability, LightningVulnerability, Poison, Fast, SpawnEnemyOnDeath)

} // namespace battle
