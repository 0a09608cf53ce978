#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitType.h"

namespace meta {

/// The window in which the player puts units into slots.
class ISquadWindowService {
public:
    virtual ~ISquadWindowService() = default;

    virtual void Show(UnitType unitType) = 0;
    /// Whether the player's gold would buy a level for some champion.
    virtual bool HasChampionToUpgrade() const = 0;

    Event<> EntityPlacedInSlot;
    /// Raised when the close button closes the window.
    Event<> Closing;
};

} // namespace meta
