/*
 * Gives a reward its texts, its comparison and its stored form. GetSubType and ToString both visit
 * Kind with Namer and take one half of the Names it returns, while GetSave switches on the type to
 * fill the fields of a RewardSave. RewardFactory reads those saves back, so the two have to agree
 * on which field holds what.
 */
#include "data/rewards/RewardData.h"

namespace data {
namespace {

/// How a kind of reward presents itself.
struct Names {
    std::string SubType;
    /// What `ToString` says after the type and the quantity.
    std::string Details;
};

// Buffs 3 and 7 give the rarity followed by "|3,7". This text goes into saves and ReadRuneStone in
// RewardFactory.cpp takes it apart, so a new format must still let stored rune stones be read.
std::string SubtypeParams(const RuneStoneReward& rune) {
    return fmt::format("{0}|{1}", rune.Rarity, fmt::join(rune.BuffIds, ","));
}

// Only the subtype is put in lower case: "Gold" gives "gold" and "subType: Gold".
Names BySubType(const std::string& name) {
    return {strings::ToLower(name), "subType: " + name};
}

// For a champion with id 12 the pair is "champion_12" and "champId: 12".
Names ById(std::string_view subTypePrefix, std::string_view label, int id) {
    return {fmt::format("{0}_{1}", subTypePrefix, id), fmt::format("{0}: {1}", label, id)};
}

Names ByParamType(RandomRewardParamType type) {
    return {EnumName(type), "paramType: " + EnumName(type)};
}

// std::visit needs a match for each alternative of Kind, so a new kind of reward does not compile
// until it has an overload here.
struct Namer {
    Names operator()(const ResourceReward& kind) const { return BySubType(EnumName(kind.ResourceType)); }
    Names operator()(const ChampionReward& kind) const { return ById("champion", "champId", kind.ChampionId); }
    Names operator()(const TurretReward& kind) const { return ById("turret", "turretId", kind.TurretId); }
    Names operator()(const CustomReward& kind) const { return BySubType(EnumName(kind.CustomType)); }
    Names operator()(const RandomChampionReward& kind) const { return ByParamType(kind.ParamType); }
    Names operator()(const RandomBattleSkillReward& kind) const { return ByParamType(kind.ParamType); }
    Names operator()(const RandomRuneStoneReward& kind) const { return BySubType(EnumName(kind.Rarity)); }
    Names operator()(const BattleSkillReward& kind) const {
        return ById("battleSkill", "battle_skill", kind.BattleSkillId);
    }
    Names operator()(const RuneStoneReward& kind) const {
        return BySubType(fmt::format("{0}, {1}", kind.FormId, SubtypeParams(kind)));
    }
};

} // namespace

std::string RewardData::KindName() const {
    return EnumName(Type()) + "Reward";
}

std::string RewardData::GetSubType() const {
    return std::visit(Namer(), Kind).SubType;
}

std::string RewardData::ToString() const {
    return fmt::format("{0} x{1}, {2}", Type(), Quantity, std::visit(Namer(), Kind).Details);
}

bool RewardData::IsSameSignature(const RewardData& other) const {
    // Variants are equal when they hold the same alternative with equal fields. The order of
    // BuffIds counts: rune stones with buffs 3, 7 and 7, 3 differ and do not merge.
    return Kind == other.Kind;
}

void RewardData::AddQuantity(const RewardData& other) {
    if (!IsSameSignature(other))
        Fail("Try to add rewards type '{0}' to '{1}'", other.Type(), Type());
    // Added in 64 bits, because two quantities of 2000000000 would overflow an int; the sum is
    // then held at the largest int.
    Quantity = math::SaturateToInt(int64_t{Quantity} + other.Quantity);
}

// The id or enum number is written twice for most kinds, to the kind's own field and to SubtypeId.
// A rune stone has no field of its own and relies on SubtypeId and SubtypeParams.
RewardSave RewardData::GetSave() const {
    RewardSave save{Type(), Quantity};
    switch (Type()) {
    case RewardType::Resource:
        save.ResourceType = As<ResourceReward>().ResourceType;
        save.SubtypeId = static_cast<int>(save.ResourceType);
        break;
    case RewardType::Champion: save.SubtypeId = save.ChampionId = As<ChampionReward>().ChampionId; break;
    case RewardType::Turret: save.SubtypeId = save.TurretId = As<TurretReward>().TurretId; break;
    case RewardType::BattleSkill: save.SubtypeId = save.BattleSkillId = As<BattleSkillReward>().BattleSkillId; break;
    case RewardType::Custom:
        save.CustomType = As<CustomReward>().CustomType;
        save.SubtypeId = static_cast<int>(save.CustomType);
        break;
    case RewardType::RuneStone:
        save.SubtypeId = As<RuneStoneReward>().FormId;
        save.SubtypeParams = SubtypeParams(As<RuneStoneReward>());
        break;
    // This random kind can be stored, since its rarity is all that describes it. SubtypeId stays
    // zero.
    case RewardType::RandomRuneStone: save.SubtypeParams = EnumName(As<RandomRuneStoneReward>().Rarity); break;
    case RewardType::RandomChampion:
    case RewardType::RandomBattleSkill: Fail("Can't save {0} - it's actually random", KindName());
    }
    return save;
}

} // namespace data
