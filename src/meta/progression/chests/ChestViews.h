#pragma once

#include "meta/progression/chests/ChestOpenData.h"
#include "meta/progression/chests/IChestOpenWindowService.h"

#include <map>

namespace data {
class IPrefabFactory;
}

namespace meta {

class UnitInfoCard;

/// A chest in three pictures, so that its lid can fly open.
class ChestVisual final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void SetupVisual(ChestTypes type) const;

private:
    Ref<ui::ImageWrapper> _bottom;
    Ref<ui::ImageWrapper> _lidClosed;
    Ref<ui::ImageWrapper> _lidOpen;

    FIELDS(_bottom, _lidClosed, _lidOpen)
};

/// The "x5" on a card.
class ChestCardSticker final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(int multiplier) const;

private:
    Ref<SceneObject> _container;
    Ref<Image> _bg;
    Ref<Label> _text;
    /// Each colour holds from its multiplier up to the next one's.
    std::map<int, Color> _bgColors;

    FIELDS(_container, _bg, _text, _bgColors)
};

/// A place for one card of any kind.
class ChestOpenCard final : public Component {
public:
    static constexpr bool NeedsRect = true;

    static void Construct(data::IPrefabFactory& prefabFactory);

    /// `showsQuantity` is for resource cards.
    void Init(const ChestOpenData& card, bool showsQuantity);
    /// Returns the card's widget to its pool.
    void Dispose();

private:
    OptionalRef<ChestCardSticker> _sticker;
    Ref<UnitInfoCard> _unit;
    Ref<ui::ResourceCard> _resource;
    Ref<RuneStoneCard> _runeStone;

    FIELDS(_sticker)
};

} // namespace meta
