/*
 * Turns a card's type and values into the names, picture paths and localized texts that its view
 * shows. The type decides how IntValue is read: as a battle skill's id for a cast, otherwise as a
 * champion's id. Buff texts come from the buffs table, and the level from the champion now
 * standing in a slot.
 */
#include "battle/session/cards/BattleCardService.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/hud/BarViews.h"
#include "battle/model/GameEntity.h"
#include "data/localization/LocalizationService.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "meta/collection/units/UnitInfoDataService.h"

namespace battle {

using data::LocalizationService;

BattleCardInfoData BattleCardService::GetInfoData(const BattleCardData& card) const {
    // Castle heal takes all from StringValue and skips the unit lookup: "abc" gives
    // "BattleSkills/abc_big" and "Skills/abc_skill".
    if (card.IsCastleHeal()) {
        const std::string& name = card.StringValue;
        return {name, "BattleSkills/" + name + "_big", "Skills/" + name + "_skill"};
    }

    const bool isSkill = card.CardType == BattleCardType::AbilityCast;
    const meta::UnitInfoData unit =
        _units.ToUnitInfoData(isSkill ? meta::UnitType::BattleSkill : meta::UnitType::Champion, card.IntValue);
    return {unit.Name, unit.PortraitPath, unit.SkillIconPath};
}

std::string BattleCardService::GetSkillInfo(const BattleCardData& card) const {
    switch (card.CardType) {
    case BattleCardType::HireChampion:
        // The champion's name is localized first, then put into the localized sentence.
        return LocalizationService::Localize("#battle_card_hire_champion",
                                             LocalizationService::Localize(data::ToChampionName(card.IntValue)));
    case BattleCardType::ChampionBuff: return DescribeBuffs(card.AbilityIds);
    case BattleCardType::AbilityCast:
        // Only the first ability names the text, and an empty list makes at() throw.
        return LocalizationService::Localize("#battle_card_ability_cast_" + card.AbilityIds.at(0));
    }
    Fail("Unknown type of the card {0}", card.Id);
}

std::string BattleCardService::GetLevelText(const BattleCardData& card) const {
    if (card.CardType != BattleCardType::ChampionBuff)
        return {};
    const GameEntity* champion = _slots.GetEntityOfUnit(card.IntValue);
    // A champion who is absent, or has no applied-cards view, counts as level 0, which yields an
    // empty text and so hides the level container in BattleCardItem.
    const int level = champion && champion->HasCardsAppliedView() ? champion->CardsAppliedView().LastAmount() : 0;
    return level > 0 ? fmt::format("Lvl {0}", level) : std::string();
}

std::string BattleCardService::DescribeBuffs(const std::vector<std::string>& buffIds) const {
    std::string text;
    for (const std::string& id : buffIds) {
        const BuffData& buff = _buffs[id];
        // The separator goes between two buffs, never before the first.
        if (!text.empty())
            text += LocalizationService::Localize("#battle_card_ability_descr_separator");
        text += LocalizationService::Localize(fmt::format("#battle_card_{0}", buff.BuffType),
                                              data::ToBuffPercentValue(buff.Value, buff.IsPercent));
    }
    return text;
}

} // namespace battle
