#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitInfoData.h"

namespace meta {

/// Presents a unit that has just joined the collection.
class INewUnitWindowService : public virtual IDisposable {
public:
    /// Ends when the player closes the window. Pop-ups wait until it is gone.
    virtual Task<> ShowAsync(UnitInfoData unitInfoData) = 0;
};

} // namespace meta
