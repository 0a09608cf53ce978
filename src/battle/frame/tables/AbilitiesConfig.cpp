#include "battle/frame/tables/AbilitiesConfig.h"

#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/tables/TableCells.h"

namespace battle {
namespace {

using data::ParseUtils;

struct HitAreaSetupData {
    std::optional<std::string> Radius;
    std::string Vfx;
    float VfxStartScale = 0;

    FIELDS(Radius, Vfx, VfxStartScale)
};

std::optional<HitAreaSetup> ParseHitArea(const std::string& cell) {
    if (strings::IsBlank(cell))
        return std::nullopt;
    const auto area = ParseUtils::ParseJson<HitAreaSetupData>(cell);
    if (!area || !area->Radius)
        Fail("A hit area needs a Radius: '{0}'", cell);
    return HitAreaSetup{.Radius = ScaleParseUtils::ParseStatScaleValue(*area->Radius),
                        .Vfx = area->Vfx,
                        .VfxStartScale = area->VfxStartScale == 0 ? 1 : area->VfxStartScale};
}

} // namespace

AbilityData AbilitiesConfig::ParseData(const data::ConfigRow& row) const {
    AbilityData ability;
    AbilityStats& common = ability.Common;
    ability.Id = row[0];
    common.AbilityType = cells::LenientEnum<AbilityType>(row[1]);
    common.ArmamentType = cells::LenientEnum<ArmamentType>(row[2]);
    common.TargetsType = cells::LenientEnum<TargetsType>(row[3]);
    common.CalculateViewAttack = row.Bool(4);
    common.ApplyPotentialEffectOnCast = row.Bool(5);
    common.TargetSelectionData = ParseUtils::ParseJson<TargetSelectionData>(row[6]).value_or(TargetSelectionData{});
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
    common.CritSetup = ParseUtils::ParseJson<CritSetup>(row[20]);
    common.ProjectileSetup = ParseUtils::ParseJson<ProjectileSetup>(row[21]);
    common.FullAreaSetup = ParseUtils::ParseJson<FullAreaSetup>(row[22]);
    common.HitAreaSetup = ParseHitArea(row[23]);
    common.TeslaSetup = ParseUtils::ParseJson<TeslaSetup>(row[24]);
    common.LaserSetup = ParseUtils::ParseJson<LaserSetup>(row[25]);
    common.PierceSetup = ParseUtils::ParseJson<PierceSetup>(row[26]);
    return ability;
}

} // namespace battle
