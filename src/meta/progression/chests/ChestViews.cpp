/*
 * Draws the parts of a chest: its pictures, the multiplier sticker and the slots for cards. A slot
 * borrows a widget that fits the card's kind from the prefab factory and gives it back on
 * `Dispose` or before the next card.
 */
#include "meta/progression/chests/ChestViews.h"

#include "data/prefabs/PrefabFactory.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "ui/widgets/SpriteLoader.h"

namespace meta {
namespace {

template <class Widget>
Widget& Take(SceneObject& parent) {
    return Hooks::Get<data::IPrefabFactory>().Get<Widget>(&parent, "Prefabs/");
}

// The reference is emptied before the widget goes back, so a second call does nothing.
template <class Widget>
void Release(Ref<Widget>& widget) {
    if (const Ref<Widget> held = std::exchange(widget, nullptr))
        Hooks::Get<data::IPrefabFactory>().Release(*held);
}

} // namespace

REGISTER_COMPONENT(ChestVisual)
REGISTER_COMPONENT(ChestCardSticker)
REGISTER_COMPONENT(ChestOpenCard)

void ChestVisual::SetupVisual(ChestTypes type) const {
    // `Rare` has the value 2, so its pictures end in "2_1", "2_2" and "2_3".
    const std::string stem = fmt::format("{0}{1}_", ui::SpriteLoader::ChestsFolder, static_cast<int>(type));
    _bottom->Load(stem + "1");
    _lidClosed->Load(stem + "2");
    _lidOpen->Load(stem + "3");
}

void ChestCardSticker::Init(int multiplier) const {
    _container->SetActive(multiplier > 1);
    if (multiplier <= 1)
        return;
    // With colours at 2, 5 and 10, a multiplier of 7 finds 10 here, and the entry before it, 5,
    // gives the colour. If the first entry is found, no colour starts low enough.
    const auto above = _bgColors.upper_bound(multiplier);
    if (above == _bgColors.begin())
        Fail("The sticker has no colour for the multiplier {0}", multiplier);
    _bg->SetColor(std::prev(above)->second);
    _text->SetText(fmt::format("x{0}", multiplier));
}

void ChestOpenCard::Construct(data::IPrefabFactory& prefabFactory) {
    Hooks::Set(prefabFactory);
}

void ChestOpenCard::Init(const ChestOpenData& card, bool showsQuantity) {
    // Slots are reused from card to card, so the earlier widget has to go back first.
    Dispose();
    if (const auto* unit = card.TryAs<UnitChestOpenData>()) {
        _unit = Take<UnitInfoCard>(Object());
        _unit->Init(unit->InfoData, UnitInfoOptions::BlockInfoWindow);
    } else if (const auto* resource = card.TryAs<ResourceChestOpenData>()) {
        // A copy, because the caller's card must keep its own setting.
        ui::ResourceCardData data = resource->CardData;
        data.ShouldShowQuantity = showsQuantity;
        _resource = Take<ui::ResourceCard>(Object());
        _resource->Init(data);
    } else if (const auto* runeStone = card.TryAs<RuneStoneChestOpenData>()) {
        _runeStone = Take<RuneStoneCard>(Object());
        _runeStone->Init(runeStone->CardData);
    }

    if (_sticker) {
        _sticker->Init(card.Multiplier);
        // The widget was just added to the same parent and would otherwise come after the sticker.
        _sticker->Object().SetAsLastSibling();
    }
}

void ChestOpenCard::Dispose() {
    Release(_unit);
    Release(_resource);
    Release(_runeStone);
}

} // namespace meta
