/*
 * Builds the records that cards show by joining the unit tables with the player's saved progress.
 * The base service fills a record in a fixed order and asks the service of each unit kind for what
 * differs, such as look, level, state and souls. Champions and battle skills that the player does
 * not own fall back to the initial level and their base rarity. `UnitInfoDataService` picks the
 * right service by unit type and can also start from rewards, whose type and id it extracts first.
 */
#include "meta/collection/units/UnitInfoDataService.h"

#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/units/Buyers.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "services/progress/PlayerProgress.h"
#include "ui/widgets/SpriteLoader.h"

#include <algorithm>

namespace meta {

using ui::SpriteLoader;

namespace {

constexpr int InitialLevel = services::BaseSaveData::InitialLevel;

// Works on any section of the save that offers `IsUnitInAnySlot` and `Has`. The slot is tested
// first, because an owned unit in a slot would otherwise be reported as merely `Available`.
template <class Section>
SquadCardState StateIn(const Section& section, int id) {
    if (section.IsUnitInAnySlot(id))
        return SquadCardState::InSlot;
    return section.Has(id) ? SquadCardState::Available : SquadCardState::NotOwned;
}

// Rewards that are not units fail here, so callers have to sort them out beforehand. One such
// reward in a list stops the conversion of the whole list.
std::pair<UnitType, int> UnitOf(const data::RewardData& reward) {
    if (const auto* champion = reward.TryAs<data::ChampionReward>())
        return {UnitType::Champion, champion->ChampionId};
    if (const auto* turret = reward.TryAs<data::TurretReward>())
        return {UnitType::Turret, turret->TurretId};
    if (const auto* skill = reward.TryAs<data::BattleSkillReward>())
        return {UnitType::BattleSkill, skill->BattleSkillId};
    Fail("A reward of type {0} is not a unit's", reward.Type());
}

} // namespace

UnitInfoData BaseUnitInfoDataService::ToUnitInfoData(int id) const {
    // The look comes first because it arrives as a whole record with only the name, paths and
    // description set. Assigning it later would reset the fields filled below.
    UnitInfoData unit = GetLook(id);
    unit.UnitType = _unitType;
    unit.Id = id;
    unit.Level = GetLevel(id);
    unit.Rarity = GetRarity(id);
    // The frame depends on the rarity, so the rarity must already be set.
    unit.FramePattern = _rarities[unit.Rarity].FramePattern;
    unit.State = GetState(id);
    // `IsOwned` reads the state assigned just above. For a unit that is not owned, the buyer is
    // not asked at all.
    unit.CanBuyOrUpgradeLevel = unit.IsOwned() && _buyer.CanBuyOrUpgrade(id, unit.Level);
    unit.DamageTypes = _characteristics.GetDamageTypesOfUnitAbilities(_unitType, id);
    // Without souls, or at the last rarity, the progress keeps its default. Otherwise the goal
    // comes from the next rarity's row: 30 souls with an `UpgradeCount` of 50 there give 30 of 50.
    if (const std::optional<int> souls = GetSouls(id); souls && unit.Rarity < _rarities.GetLastKey()) {
        // Adding 1 relies on the rarities being consecutive numbers, each with a row in the table.
        const auto nextRarity = static_cast<UnitRarity>(static_cast<int>(unit.Rarity) + 1);
        unit.SoulsProgressData = {*souls, _rarities[nextRarity].UpgradeCount};
    }
    return unit;
}

// Keeps the order of the ids and makes one record for each, so a repeated id gives a repeated
// record.
std::vector<UnitInfoData> BaseUnitInfoDataService::ToUnitInfoData(const std::vector<int>& ids) const {
    std::vector<UnitInfoData> units;
    for (const int id : ids)
        units.push_back(ToUnitInfoData(id));
    return units;
}

ChampionInfoDataService::ChampionInfoDataService(ChampionsConfig& champions, UnitRaritiesConfig& rarities,
                                                 CharacteristicsService& characteristics, ChampionBuyer& buyer,
                                                 data::CommonConstantsConfig& constants,
                                                 services::ISaveLoadService& saves)
    : BaseUnitInfoDataService(UnitType::Champion, rarities, characteristics, buyer),
      _champions(champions),
      _constants(constants),
      _saves(saves) {}

std::vector<int> ChampionInfoDataService::GetAllUnitIds() const {
    return _champions.Data().Keys();
}

// True when the save holds nothing beyond what the given souls explain: initial level, base rarity
// and exactly that many souls. With 10 souls passed in, a champion that has 10 counts as new and
// one that has 25 does not. The save must therefore already include the rewards. Champions that
// are not owned have no souls value, which never equals a number, and default champions are ruled
// out at once.
bool ChampionInfoDataService::IsJustAddedCard(int id, int souls) const {
    return std::ranges::count(_constants.DefaultChampions(), id) == 0 && GetLevel(id) == InitialLevel &&
           GetRarity(id) == _champions[id].BaseRarity && GetSouls(id) == souls;
}

int ChampionInfoDataService::GetLevel(int id) const {
    return _saves.Progress().Champions.Levels().GetOr(id, InitialLevel);
}

UnitRarity ChampionInfoDataService::GetRarity(int id) const {
    const auto& section = _saves.Progress().Champions;
    // `at` throws on a missing key, so ownership is checked first, and an owned champion must have
    // an entry among the rarities.
    return section.Has(id) ? section.Rarities().at(id) : _champions[id].BaseRarity;
}

SquadCardState ChampionInfoDataService::GetState(int id) const {
    // `CanBuy` takes precedence over the save: with it off, even a champion in a slot is
    // `NotAvailable`, and `IsOwned` is then false for its record.
    return _champions[id].CanBuy ? StateIn(_saves.Progress().Champions, id) : SquadCardState::NotAvailable;
}

UnitInfoData ChampionInfoDataService::GetLook(int id) const {
    return {.Name = data::ToChampionName(id),
            .PortraitPath = SpriteLoader::ChampionsFolder + _champions[id].Icon,
            .SkillDescrKey = fmt::format("#skill_description_{0}", id),
            .SkillIconPath = SpriteLoader::SkillsFolder + _champions[id].SkillIcon};
}

// An empty result means that the champion is not owned. An owned one without an entry for souls
// still gets a number, so its card can have progress.
std::optional<int> ChampionInfoDataService::GetSouls(int id) const {
    const auto& section = _saves.Progress().Champions;
    return section.Has(id) ? std::optional(section.Souls().GetOr(id)) : std::nullopt;
}

BattleSkillInfoDataService::BattleSkillInfoDataService(battle::BattleSkillsConfig& skills, UnitRaritiesConfig& rarities,
                                                       CharacteristicsService& characteristics, BattleSkillBuyer& buyer,
                                                       data::CommonConstantsConfig& constants,
                                                       services::ISaveLoadService& saves)
    : BaseUnitInfoDataService(UnitType::BattleSkill, rarities, characteristics, buyer),
      _skills(skills),
      _constants(constants),
      _saves(saves) {}

std::vector<int> BattleSkillInfoDataService::GetAllUnitIds() const {
    return _skills.Data().Keys();
}

// The same test as for champions, but level, rarity and souls all come from a single saved record
// of the skill.
bool BattleSkillInfoDataService::IsJustAddedCard(int id, int souls) const {
    return std::ranges::count(_constants.DefaultBattleSkills(), id) == 0 && GetLevel(id) == InitialLevel &&
           GetRarity(id) == _skills[id].BaseRarity && GetSouls(id) == souls;
}

int BattleSkillInfoDataService::GetLevel(int id) const {
    // `Find` gives null for a skill that the player does not own, which is how the getters below
    // tell when to use the fallback.
    const auto* owned = _saves.Progress().BattleSkills.BattleSkills().Find(id);
    return owned ? owned->Level : InitialLevel;
}

UnitRarity BattleSkillInfoDataService::GetRarity(int id) const {
    const auto* owned = _saves.Progress().BattleSkills.BattleSkills().Find(id);
    return owned ? owned->Rarity : _skills[id].BaseRarity;
}

SquadCardState BattleSkillInfoDataService::GetState(int id) const {
    // No `CanBuy` check here, so a battle skill is reported as `NotOwned` at the lowest.
    return StateIn(_saves.Progress().BattleSkills, id);
}

UnitInfoData BattleSkillInfoDataService::GetLook(int id) const {
    return {.Name = data::ToBattleSkillName(id),
            .PortraitPath = SpriteLoader::BattleSkillsFolder + _skills[id].Icon,
            .SkillDescrKey = fmt::format("#battle_skill_skill_description_{0}", id),
            .SkillIconPath = SpriteLoader::SkillsFolder + _skills[id].SkillIcon};
}

std::optional<int> BattleSkillInfoDataService::GetSouls(int id) const {
    const auto* owned = _saves.Progress().BattleSkills.BattleSkills().Find(id);
    return owned ? std::optional(owned->Souls) : std::nullopt;
}

TurretInfoDataService::TurretInfoDataService(battle::TurretsConfig& turrets, UnitRaritiesConfig& rarities,
                                             CharacteristicsService& characteristics, TurretBuyer& buyer,
                                             services::ISaveLoadService& saves)
    : BaseUnitInfoDataService(UnitType::Turret, rarities, characteristics, buyer), _turrets(turrets), _saves(saves) {}

std::vector<int> TurretInfoDataService::GetAllUnitIds() const {
    return _turrets.Data().Keys();
}

bool TurretInfoDataService::IsJustAddedCard(int id, int /*souls*/) const {
    // The souls play no part for turrets. The lookup leaves out the `InitialLevel` fallback that
    // `GetLevel` passes; with it, a turret missing from the save would count as just added.
    return _saves.Progress().Turrets.Levels().GetOr(id) == InitialLevel;
}

int TurretInfoDataService::GetLevel(int id) const {
    return _saves.Progress().Turrets.Levels().GetOr(id, InitialLevel);
}

SquadCardState TurretInfoDataService::GetState(int id) const {
    return _turrets[id].CanBuy ? StateIn(_saves.Progress().Turrets, id) : SquadCardState::NotAvailable;
}

UnitInfoData TurretInfoDataService::GetLook(int id) const {
    return {.Name = data::ToTurretName(id),
            .PortraitPath = SpriteLoader::TurretsFolder + _turrets[id].Icon,
            .SkillDescrKey = fmt::format("#turret_skill_description_{0}", id),
            .SkillIconPath = SpriteLoader::SkillsFolder + _turrets[id].SkillIcon};
}

UnitInfoData UnitInfoDataService::ToUnitInfoData(const data::RewardData& reward) const {
    const auto [unitType, id] = UnitOf(reward);
    return ToUnitInfoData(unitType, id);
}

std::vector<UnitInfoData> UnitInfoDataService::ToUnitInfoData(const data::RewardList& rewards) const {
    std::vector<UnitInfoData> units;
    for (const data::RewardData& reward : rewards)
        units.push_back(ToUnitInfoData(reward));
    return units;
}

// The same unit can appear several times among the rewards, so its quantities are added up:
// entries of 5 and 10 are compared with the save as 15 souls. The sum is kept in 64 bits and
// limited to the range of int only at the end, so it does not wrap on the way.
bool UnitInfoDataService::IsJustAddedCard(const data::RewardData& targetReward,
                                          const data::RewardList& appliedRewards) const {
    const auto [unitType, id] = UnitOf(targetReward);
    int64_t souls = 0;
    for (const data::RewardData& reward : appliedRewards) {
        if (reward.IsSameSignature(targetReward))
            souls += reward.Quantity;
    }
    return Of(unitType).IsJustAddedCard(id, math::SaturateToInt(souls));
}

// Returns a reference to one of this object's own services, so it must not outlive this object. A
// type without a case reaches the failure at the end.
const BaseUnitInfoDataService& UnitInfoDataService::Of(UnitType unitType) const {
    switch (unitType) {
    case UnitType::Champion: return _champions;
    case UnitType::Turret: return _turrets;
    case UnitType::BattleSkill: return _battleSkills;
    }
    Fail("Unknown unit type {0}", unitType);
}

} // namespace meta
