#pragma once

#include "data/rewards/RewardData.h"
#include "meta/collection/units/UnitInfoData.h"

namespace battle {
class BattleSkillsConfig;
class TurretsConfig;
} // namespace battle

namespace data {
class CommonConstantsConfig;
}

namespace services {
class ISaveLoadService;
}

namespace meta {

class BattleSkillBuyer;
class ChampionBuyer;
class ChampionsConfig;
class CharacteristicsService;
class TurretBuyer;
class UnitBuyer;
class UnitRaritiesConfig;

/// Describes the units of one kind from their table and the player's progress.
class BaseUnitInfoDataService {
public:
    virtual ~BaseUnitInfoDataService() = default;

    /// Owned or not, in table order.
    virtual std::vector<int> GetAllUnitIds() const = 0;
    UnitInfoData ToUnitInfoData(int id) const;
    std::vector<UnitInfoData> ToUnitInfoData(const std::vector<int>& ids) const;
    /// Whether these souls, already granted, are all that the player has ever had of the unit.
    virtual bool IsJustAddedCard(int id, int souls) const = 0;

    /// 1 for a unit that is not owned.
    virtual int GetLevel(int id) const = 0;
    /// The base rarity for a unit that is not owned.
    virtual UnitRarity GetRarity(int id) const = 0;
    virtual SquadCardState GetState(int id) const = 0;

protected:
    BaseUnitInfoDataService(UnitType unitType, UnitRaritiesConfig& rarities, CharacteristicsService& characteristics,
                            UnitBuyer& buyer)
        : _unitType(unitType), _rarities(rarities), _characteristics(characteristics), _buyer(buyer) {}

private:
    /// A record with the unit's texts and pictures.
    virtual UnitInfoData GetLook(int id) const = 0;
    /// None for a unit that is not owned, or that is never promoted.
    virtual std::optional<int> GetSouls(int id) const = 0;

    UnitType _unitType;
    UnitRaritiesConfig& _rarities;
    CharacteristicsService& _characteristics;
    UnitBuyer& _buyer;
};

class ChampionInfoDataService final : public BaseUnitInfoDataService {
public:
    INJECT(ChampionInfoDataService(ChampionsConfig& champions, UnitRaritiesConfig& rarities,
                                   CharacteristicsService& characteristics, ChampionBuyer& buyer,
                                   data::CommonConstantsConfig& constants, services::ISaveLoadService& saves));

    std::vector<int> GetAllUnitIds() const override;
    bool IsJustAddedCard(int id, int souls) const override;
    int GetLevel(int id) const override;
    UnitRarity GetRarity(int id) const override;
    SquadCardState GetState(int id) const override;

private:
    UnitInfoData GetLook(int id) const override;
    std::optional<int> GetSouls(int id) const override;

    ChampionsConfig& _champions;
    data::CommonConstantsConfig& _constants;
    services::ISaveLoadService& _saves;
};

class BattleSkillInfoDataService final : public BaseUnitInfoDataService {
public:
    INJECT(BattleSkillInfoDataService(battle::BattleSkillsConfig& skills, UnitRaritiesConfig& rarities,
                                      CharacteristicsService& characteristics, BattleSkillBuyer& buyer,
                                      data::CommonConstantsConfig& constants, services::ISaveLoadService& saves));

    std::vector<int> GetAllUnitIds() const override;
    bool IsJustAddedCard(int id, int souls) const override;
    int GetLevel(int id) const override;
    UnitRarity GetRarity(int id) const override;
    SquadCardState GetState(int id) const override;

private:
    UnitInfoData GetLook(int id) const override;
    std::optional<int> GetSouls(int id) const override;

    battle::BattleSkillsConfig& _skills;
    data::CommonConstantsConfig& _constants;
    services::ISaveLoadService& _saves;
};

/// Turrets have levels, but neither souls nor rarity.
class TurretInfoDataService final : public BaseUnitInfoDataService {
public:
    INJECT(TurretInfoDataService(battle::TurretsConfig& turrets, UnitRaritiesConfig& rarities,
                                 CharacteristicsService& characteristics, TurretBuyer& buyer,
                                 services::ISaveLoadService& saves));

    std::vector<int> GetAllUnitIds() const override;
    bool IsJustAddedCard(int id, int souls) const override;
    int GetLevel(int id) const override;
    UnitRarity GetRarity(int) const override { return UnitRarity::Common; }
    SquadCardState GetState(int id) const override;

private:
    UnitInfoData GetLook(int id) const override;
    std::optional<int> GetSouls(int) const override { return std::nullopt; }

    battle::TurretsConfig& _turrets;
    services::ISaveLoadService& _saves;
};

/// Makes the card record of any unit. A reward given to it must be the souls of a unit.
class UnitInfoDataService {
public:
    INJECT(UnitInfoDataService(ChampionInfoDataService& champions, TurretInfoDataService& turrets,
                               BattleSkillInfoDataService& battleSkills))
        : _champions(champions), _turrets(turrets), _battleSkills(battleSkills) {}

    std::vector<int> GetAllUnitIds(UnitType unitType) const { return Of(unitType).GetAllUnitIds(); }
    UnitInfoData ToUnitInfoData(UnitType unitType, int id) const { return Of(unitType).ToUnitInfoData(id); }
    UnitInfoData ToUnitInfoData(const data::RewardData& reward) const;
    std::vector<UnitInfoData> ToUnitInfoData(const data::RewardList& rewards) const;
    /// Whether the target's unit joined the collection through these rewards, which have been applied already.
    bool IsJustAddedCard(const data::RewardData& targetReward, const data::RewardList& appliedRewards) const;

private:
    const BaseUnitInfoDataService& Of(UnitType unitType) const;

    ChampionInfoDataService& _champions;
    TurretInfoDataService& _turrets;
    BattleSkillInfoDataService& _battleSkills;
};

} // namespace meta
