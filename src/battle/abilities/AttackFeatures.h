#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Casts abilities, books their damage ahead, and carries out the effects, statuses and buffs that are due.
class PotentialAttackFeature final : public Feature {
public:
    INJECT(PotentialAttackFeature(ISystemFactory& systems));
};

/// Gives enemies and summoned allies their attack while they reach their target, and takes it away when they do not.
class ProcessActualAttackSystem final : public Feature {
public:
    INJECT(ProcessActualAttackSystem(ISystemFactory& systems));
};

} // namespace battle
