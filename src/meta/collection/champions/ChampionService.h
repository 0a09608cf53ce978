#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitRarity.h"

namespace data {
class CommonConstantsConfig;
}

namespace services {
class ChampionsSaveData;
class ISaveLoadService;
} // namespace services

namespace meta {

class ChampionsConfig;
class SlotsConfig;

/// The player's champions: who is owned, and their souls and rarities. Callers save their own changes.
class ChampionService {
public:
    INJECT(ChampionService(ChampionsConfig& champions, data::CommonConstantsConfig& constants, SlotsConfig& slots,
                           services::ISaveLoadService& saves))
        : _champions(champions), _constants(constants), _slots(slots), _saves(saves) {}

    bool HasChampion(int id) const;
    std::vector<int> GetOwnedIds() const;
    UnitRarity GetBaseRarity(int id) const;
    /// The base rarity for a champion that is not owned.
    UnitRarity GetRarity(int id) const;

    /// A champion that is not owned yet joins the collection, and the squad if it has room.
    void AddSouls(int id, int count);
    void UpgradeRarity(int id, int soulsToNextRarity);
    /// Fills and saves the squad of a player who has not won a battle yet.
    void TryInitDefaultChampions();

    // Over the owned champions, of whom there must be one.
    float GetMedianChampionsLevel() const;
    float GetMedianChampionsRarity() const;
    int GetMaxChampionsLevel() const;
    int GetMaxChampionsRarity() const;

    static float GetMedian(std::vector<int> values);

private:
    services::ChampionsSaveData& Section() const;
    std::vector<int> RarityNumbers() const;

    ChampionsConfig& _champions;
    data::CommonConstantsConfig& _constants;
    SlotsConfig& _slots;
    services::ISaveLoadService& _saves;
};

} // namespace meta
