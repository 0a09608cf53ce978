#pragma once

namespace battle {

/// The damage of one hit, and what its floating number should say about it.
struct DamageViewData {
    float Damage = 0;
    bool IsCrit = false;
    bool IsResist = false;
    bool isVulnerability = false;
    bool isImmune = false;
};

} // namespace battle
