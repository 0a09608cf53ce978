#pragma once

#include "meta/collection/runes/RuneItem.h"
#include "meta/collection/units/UnitInfoData.h"
#include "ui/widgets/ResourceCard.h"

#include <variant>

namespace meta {

struct ResourceChestOpenData {
    ui::ResourceCardData CardData;
};

struct UnitChestOpenData {
    UnitInfoData InfoData;
};

struct RuneStoneChestOpenData {
    RuneStoneCardData CardData;
};

/// One card that comes out of a chest.
struct ChestOpenData {
    int Quantity = 0;
    /// 1 or less shows no sticker.
    int Multiplier = 1;
    /// It announces a unit that the player has for the first time.
    bool IsNew = false;
    /// A text or a localization key.
    std::string Name;
    std::variant<ResourceChestOpenData, UnitChestOpenData, RuneStoneChestOpenData> Kind;

    /// The kind's own fields, or null for a card of another kind.
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&Kind);
    }
};

} // namespace meta
