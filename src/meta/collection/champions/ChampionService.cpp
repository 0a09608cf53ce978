/*
 * Answers questions about the player's champions and changes them, working directly on the
 * champions section of the saved progress. Nothing is cached, so each call sees the latest state.
 * Base rarities come from the config and squad room from the slots config. The median and maximum
 * figures share one path: collect the numbers, sort them, pick by position.
 */
#include "meta/collection/champions/ChampionService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {
namespace {

std::vector<int> Sorted(std::vector<int> values) {
    // Stops here because back() and the median's indices would be invalid on an empty list.
    if (values.empty())
        Fail("The player owns no champion");
    std::ranges::sort(values);
    return values;
}

} // namespace

bool ChampionService::HasChampion(int id) const {
    return Section().Has(id);
}

std::vector<int> ChampionService::GetOwnedIds() const {
    return Section().Levels().Keys();
}

UnitRarity ChampionService::GetBaseRarity(int id) const {
    return _champions[id].BaseRarity;
}

UnitRarity ChampionService::GetRarity(int id) const {
    // The saved rarities are read only for an owned champion, as others have no entry to look up.
    return HasChampion(id) ? Section().Rarities().at(id) : GetBaseRarity(id);
}

void ChampionService::AddSouls(int id, int count) {
    if (!HasChampion(id)) {
        // The champion must be registered before it takes a slot or receives souls. With no free
        // slot it still joins the collection.
        Section().AddNew(id, GetBaseRarity(id));
        if (const auto slot =
                SlotUtils::GetFreeSquadSlotId(Section().Slots(), _slots.Data().at(SlotType::ChampionSquad)))
            Section().PlaceUnitInSlot(*slot, id);
    }
    Section().AddSouls(id, count);
}

void ChampionService::UpgradeRarity(int id, int soulsToNextRarity) {
    Section().UpgradeRarity(id, soulsToNextRarity);
}

void ChampionService::TryInitDefaultChampions() {
    const std::vector<int>& ids = _constants.DefaultChampions();
    // The squad counts as set up when its occupied slots equal the defaults in number: with three
    // defaults and three slots filled, nothing is changed or saved.
    if (!_saves.Progress().Battles.IsFirstBattle() || Section().GetOccupiedSlotsCount() == std::ssize(ids))
        return;
    int slot = 0;
    for (const int id : ids) {
        Section().AddNew(id, GetBaseRarity(id));
        // A champion already placed elsewhere leaves that slot first, so that it does not stand in
        // two slots at once.
        if (const std::optional<int> oldSlot = Section().GetSlotWithUnit(id))
            Section().ClearSlot(*oldSlot);
        Section().PlaceUnitInSlot(slot++, id);
    }
    _saves.SaveProgress(services::SaveReason::InitDefaultChampions, fmt::format("Champs: {0}", fmt::join(ids, ", ")));
}

float ChampionService::GetMedianChampionsLevel() const {
    return GetMedian(Section().Levels().Values());
}

float ChampionService::GetMedianChampionsRarity() const {
    return GetMedian(RarityNumbers());
}

int ChampionService::GetMaxChampionsLevel() const {
    return Sorted(Section().Levels().Values()).back();
}

int ChampionService::GetMaxChampionsRarity() const {
    return Sorted(RarityNumbers()).back();
}

// An odd count picks the same middle element twice, an even count averages the two middle ones:
// {9, 1, 4} gives 4, and {1, 2, 4, 9} gives the midpoint of 2 and 4, which is 3.
float ChampionService::GetMedian(std::vector<int> values) {
    values = Sorted(std::move(values));
    return std::midpoint(static_cast<float>(values[(values.size() - 1) / 2]),
                         static_cast<float>(values[values.size() / 2]));
}

services::ChampionsSaveData& ChampionService::Section() const {
    return _saves.Progress().Champions;
}

std::vector<int> ChampionService::RarityNumbers() const {
    std::vector<int> numbers;
    // The enum's numeric values serve as the scale, so its order must run from the lowest rarity
    // to the highest.
    for (const int id : GetOwnedIds())
        numbers.push_back(static_cast<int>(GetRarity(id)));
    return numbers;
}

} // namespace meta
