/*
 * Turns a row of the table into an AbilityData, reading the cells by position from 0 to 26. The
 * names of effects and statuses stay plain text here, to be looked up in their own tables by
 * AbilityDataProvider. ParseHitArea handles the one setup that needs a check and a conversion of
 * its own.
 */
#include "battle/frame/tables/AbilitiesConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/tables/TableCells.h"

namespace battle {
namespace {

using data::ParseUtils;

// The cell as it is written, before conversion to HitAreaSetup. Radius is optional so that a
// missing one can be told from an empty one.
struct HitAreaSetupData {
    std::optional<std::string> Radius;
    std::string Vfx;
    float VfxStartScale = 0;

    FIELDS(Radius, Vfx, VfxStartScale)
};

std::optional<HitAreaSetup> ParseHitArea(const data::ConfigRow& row, size_t column) {
    const std::string& cell = row[column];
    if (strings::IsBlank(cell))
        return std::nullopt;
    // The return below dereferences both the area and its Radius, so it relies on Fail not coming
    // back.
    const auto area = row.JsonCell<HitAreaSetupData>(column);
    if (!area || !area->Radius)
        Fail("A hit area needs a Radius: '{0}'", cell);
    // 0 is the field's default, so it counts as no scale given and becomes 1, while 0.5 stays 0.5.
    return HitAreaSetup{.Radius = ScaleParseUtils::ParseStatScaleValue(*area->Radius),
                        .Vfx = area->Vfx,
                        .VfxStartScale = area->VfxStartScale == 0 ? 1 : area->VfxStartScale};
}

} // namespace

// The indexes follow the order of the table's columns, so a column inserted there shifts all the
// later ones here.
AbilityData AbilitiesConfig::ParseData(const data::ConfigRow& row) const {
    AbilityData ability;
    AbilityStats& common = ability.Common;
    ability.Id = row[0];
    common.AbilityType = cells::LenientEnum<AbilityType>(row[1]);
    common.ArmamentType = cells::LenientEnum<ArmamentType>(row[2]);
    common.TargetsType = cells::LenientEnum<TargetsType>(row[3]);
    common.CalculateViewAttack = row.Bool(4);
    common.ApplyPotentialEffectOnCast = row.Bool(5);
    // With no setup in the cell, all three flags are false.
    common.TargetSelectionData = row.JsonCell<TargetSelectionData>(6).value_or(TargetSelectionData{});
    common.AnimateOnlyFirstCast = row.Bool(7);
    ability.EffectsNames = cells::Names(row[8]);
    ability.StatusesNames = cells::Names(row[9]);
    ability.Cooldown = ScaleParseUtils::ParseStatScaleData(row[10]);
    common.CastTime = row.Floats(11);
    common.CastAmount = row.Int(12);
    common.AbilityAmount = row.Int(13);
    common.IsAttackAbility = row.Bool(14);
    common.HitEffectType = row[15];
    common.HitSound = row[16];
    common.ProducerFx = row[17];
    common.CollisionLayers = data::EnumParser<data::CollisionLayer>::Convert(row.Texts(18));
    common.ArmamentScale = ScaleParseUtils::ParseStatScaleValue(row[19]);
    common.CritSetup = row.JsonCell<CritSetup>(20);
    common.ProjectileSetup = row.JsonCell<ProjectileSetup>(21);
    common.FullAreaSetup = row.JsonCell<FullAreaSetup>(22);
    common.HitAreaSetup = ParseHitArea(row, 23);
    common.TeslaSetup = row.JsonCell<TeslaSetup>(24);
    common.LaserSetup = row.JsonCell<LaserSetup>(25);
    common.PierceSetup = row.JsonCell<PierceSetup>(26);
    return ability;
}

} // namespace battle
