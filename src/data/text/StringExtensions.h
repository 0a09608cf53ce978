#pragma once

#include "framework/Prelude.h"
#include "meta/collection/units/UnitRarity.h"
#include "meta/collection/units/UnitType.h"

namespace data {

// The localization keys of names.
std::string ToChampionName(int id);
std::string ToTurretName(int id);
std::string ToBattleSkillName(int id);
std::string ToEnemyName(int id);
std::string ToBuildingName(std::string_view name);
std::string ToUnitTypeName(meta::UnitType type);
std::string ToRarityName(meta::UnitRarity rarity);

// Rich-text tags.
std::string ToTmpSpriteText(std::string_view spriteName);
std::string WithColorTag(std::string_view text, std::string_view hexColor);
std::string WithColorTag(std::string_view text, Color color);

/// Digits in groups of three; shortened, 15999 is "15k" and 10000000 is "10M".
std::string ToRewardQuantity(int quantity, bool isShorten);
/// A whole number with its sign: 0.25 as a percentage is "+25".
std::string ToBuffPercentValue(float value, bool isPercent);
std::string ToStringInvariant(float value);

} // namespace data
