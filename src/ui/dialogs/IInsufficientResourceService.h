#pragma once

#include "data/resources/ResourceType.h"
#include "meta/collection/units/UnitType.h"

namespace ui {

/// Tells the player what is missing and offers the way to the bank.
class IInsufficientResourceService {
public:
    virtual ~IInsufficientResourceService() = default;
    virtual void ShowLackOfResources(data::ResourceType resource, int lackAmount) = 0;
    virtual void ShowLackOfCards(meta::UnitType unitType, int lackAmount) = 0;
};

} // namespace ui
