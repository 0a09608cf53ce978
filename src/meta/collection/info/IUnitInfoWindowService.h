#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitInfoData.h"

namespace meta {

/// Opens the window in which a unit is looked at, levelled and promoted.
class IUnitInfoWindowService {
public:
    virtual ~IUnitInfoWindowService() = default;

    virtual void Show(const UnitInfoData& unitInfoData) = 0;

    Event<> OnPromoted;
};

} // namespace meta
