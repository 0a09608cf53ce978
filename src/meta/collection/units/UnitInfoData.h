#pragma once

#include "battle/effects/EffectTypes.h"
#include "meta/collection/units/UnitRarity.h"
#include "meta/collection/units/UnitType.h"
#include "ui/bars/SoulsProgressData.h"

#include <string>
#include <vector>

namespace meta {

/// Where a unit stands in the player's collection. Cards are sorted by it, highest first.
enum class SquadCardState { NotAvailable = 0, NotOwned = 1, Available = 2, InSlot = 3 };
DESCRIBE_ENUM(SquadCardState, NotAvailable, NotOwned, Available, InSlot)

/// Everything that a card shows of a unit, as it was when the record was made.
struct UnitInfoData {
    static constexpr const char* FrameCardPrefix = "Frames/frame_card_";

    meta::UnitType UnitType = meta::UnitType::Champion;
    int Id = 0;
    /// A localization key.
    std::string Name;
    int Level = 1;
    UnitRarity Rarity = UnitRarity::Common;
    std::string PortraitPath;
    std::string FramePattern;
    std::string SkillDescrKey;
    std::string SkillIconPath;
    SquadCardState State = SquadCardState::NotOwned;
    /// The player's gold would buy its next level.
    bool CanBuyOrUpgradeLevel = false;
    ui::SoulsProgressData SoulsProgressData;
    /// At least one.
    std::vector<battle::EffectGroup> DamageTypes;

    std::string FrameCardPath() const { return FrameCardPrefix + FramePattern; }
    bool IsOwned() const { return State == SquadCardState::Available || State == SquadCardState::InSlot; }
    void OverrideState(SquadCardState state) { State = state; }
};

} // namespace meta
