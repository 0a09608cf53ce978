/*
 * Turns rows of the effects table into level-free EffectData, which ToSetup later resolves for one
 * unit level. ParseData reads the columns by position; the summon and turret columns hold JSON,
 * which passes through a cell struct with plain text before its enums and amounts are parsed.
 * ToSetup builds a new EffectSetup on each call and leaves the table's data unchanged.
 */
#include "battle/frame/tables/EffectsConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/tables/TableCells.h"

namespace battle {
namespace {

struct SummonCell {
    int SummonId = 0;
    std::string SummonAmount;
    std::string SummonType;
    std::string Position;
    bool SpawnOnUsedPositions = false;

    FIELDS(SummonId, SummonAmount, SummonType, Position, SpawnOnUsedPositions)
};

struct TurretCell {
    int TurretId = 0;
    std::string Position;
    std::string SpawnFx;

    FIELDS(TurretId, Position, SpawnFx)
};

// Gives nullopt when the column yields no cell, so that the effect carries no summon. The amount
// is parsed here without a level, so the unit level does not change it.
std::optional<SummonSetup> ParseSummon(const std::string& effectId, const data::ConfigRow& row, size_t column) {
    const auto cell = row.JsonCell<SummonCell>(column);
    if (!cell)
        return std::nullopt;
    return SummonSetup{.EffectId = effectId,
                       .SummonId = cell->SummonId,
                       .SummonAmount = ScaleParseUtils::ParseOptionalValue(cell->SummonAmount),
                       .SummonType = cells::LenientEnum<SummonUnitType>(cell->SummonType),
                       .SummonSpawnPosition = cells::LenientEnum<SummonSpawnPosition>(cell->Position),
                       .SpawnOnUsedPositions = cell->SpawnOnUsedPositions};
}

std::optional<TurretSetup> ParseTurret(const data::ConfigRow& row, size_t column) {
    const auto cell = row.JsonCell<TurretCell>(column);
    if (!cell)
        return std::nullopt;
    return TurretSetup{.TurretId = cell->TurretId,
                       .Position = cells::LenientEnum<TurretSpawnPosition>(cell->Position),
                       .SpawnFx = cell->SpawnFx};
}

} // namespace

// Only ValueData depends on the level; the rest is copied as parsed, so the setups for levels 1
// and 10 can differ in that one member alone.
EffectSetup EffectSetupData::ToSetup(int level) const {
    return {.EffectTypeId = EffectTypeId,
            .EffectGroups = EffectGroup,
            .ValueData = ScaleParseUtils::ToValue(IntValue, level),
            .StringValue = StringValue,
            .NotApplyTo = NotApplyTo,
            .EffectFx = EffectFx,
            .SummonSetup = SummonData,
            .TurretSetup = TurretData};
}

EffectData EffectsConfig::ParseData(const data::ConfigRow& row) const {
    // Designated initializers must follow the order in which the structs declare their members, so
    // a reordering there has to be matched here.
    return {.Id = row[0],
            .SetupData = {.EffectTypeId = cells::LenientEnum<EffectTypeId>(row[1]),
                          .EffectGroup = cells::LenientEnums<EffectGroup>(row[2]),
                          .IntValue = ScaleParseUtils::ParseOptionalData(row[3]),
                          .StringValue = row[4],
                          .NotApplyTo = cells::LenientEnums<NotApplyToType>(row[5]),
                          .EffectFx = cells::OptionalText(row[6]),
                          .SummonData = ParseSummon(row[0], row, 7),
                          .TurretData = ParseTurret(row, 8)}};
}

} // namespace battle
