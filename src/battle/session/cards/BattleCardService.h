#pragma once

#include "battle/session/cards/BattleCardData.h"

namespace meta {
class ChampionBattleSlotCollectionService;
class UnitInfoDataService;
} // namespace meta

namespace battle {

class BuffsConfig;

/// Whose card it is.
struct BattleCardInfoData {
    /// A localization key or a plain text.
    std::string UnitName;
    std::string UnitIconPath;
    std::string SkillIconPath;
};

/// Finds the pictures and the words on a battle card.
class BattleCardService final {
public:
    INJECT(BattleCardService(meta::UnitInfoDataService& units, meta::ChampionBattleSlotCollectionService& slots,
                             BuffsConfig& buffs))
        : _units(units), _slots(slots), _buffs(buffs) {}

    BattleCardInfoData GetInfoData(const BattleCardData& card) const;
    /// What the card does, localized.
    std::string GetSkillInfo(const BattleCardData& card) const;
    /// Empty unless the card strengthens a champion who has received cards.
    std::string GetLevelText(const BattleCardData& card) const;

private:
    std::string DescribeBuffs(const std::vector<std::string>& buffIds) const;

    meta::UnitInfoDataService& _units;
    meta::ChampionBattleSlotCollectionService& _slots;
    BuffsConfig& _buffs;
};

} // namespace battle
