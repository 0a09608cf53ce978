/*
 * Builds a MonsterData from each row of the monsters table, reading the columns by position, so a
 * column inserted in the middle shifts every index after it. Health, move speed and death gold
 * stay as level tables, which leaves picking a level to whoever reads the data.
 */
#include "battle/frame/tables/MonstersConfig.h"

#include "battle/frame/tables/TableCells.h"

namespace battle {
namespace {

template <class E>
std::vector<E> ParseResistances(const std::string& cell) {
    // A blank cell means no resistances and never reaches LenientEnums.
    return strings::IsBlank(cell) ? std::vector<E>() : cells::LenientEnums<E>(cell);
}

} // namespace

MonsterData MonstersConfig::ParseData(const data::ConfigRow& row) const {
    // The revive cooldown is read as a whole number and then converted, unlike the other float
    // columns.
    return {.Id = row.Int(0),
            .Name = row[1],
            .Visual = row[2],
            .SpriteName = row[3],
            .Range = row.Enum<RangeType>(4),
            .MonsterType = row.Enum<MonsterType>(5),
            .Health = row.LevelTable(6),
            .Attack = row[7],
            .PassiveAttack = row[8],
            .MoveSpeed = row.LevelTable(9),
            .DeathGold = row.LevelTable(10),
            .SpawnPositionData = data::ParseUtils::StringToEnemySpawnPosition(row[11]),
            .SpawnOffset = row.Float(12),
            .Lives = row.Int(13),
            .ReviveCooldown = static_cast<float>(row.Int(14)),
            .HitRadius = row.Float(15),
            .SummonAttackRange = row.Float(16),
            .EffectTypeResistances = ParseResistances<EffectTypeId>(row[17]),
            .StatusTypeResistances = ParseResistances<StatusTypeId>(row[18]),
            .VulnerabilityModifiers = data::ParseUtils::StringToEffectGroupData(row[19]),
            .ViewActiveDelay = row.Float(20)};
}

} // namespace battle
