/*
 * Checks that what one battle table names exists in the table or asset folder it points to. Each
 * Validate walks whole tables and gathers what is missing, mostly in one MissingNames for each
 * pair of source and target, and passes the messages to TryShowError only at the end, so one run
 * covers many faults. Expect takes a result the caller has worked out, while ExpectNames is handed
 * a list of names and the rows to find them in. Two validators also use a helper, CheckCards or
 * CheckDeathAbilities, whose findings join the same final report.
 */
#include "battle/frame/tables/BattleConfigValidators.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/TablePaths.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/cards/BattleCardData.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/MissingNames.h"
#include "engine/animation/Figure.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "services/audio/SoundData.h"
#include "ui/widgets/SpriteLoader.h"

#include <fmt/ranges.h>

namespace battle {
namespace {

using data::MissingNames;
using data::TableLabel;

// Gives an empty text when there are no entries, so a table without faults adds no wording to the
// report.
std::string MissingAttacksMessage(std::string_view columns, const std::vector<std::string>& entries) {
    if (entries.empty())
        return {};
    return fmt::format("'{0}' from Monsters config that not found in Abilities config: {1}\n{2}", columns,
                       entries.size(), fmt::join(entries, "\n - "));
}

/// The names that one table gives for rows of another.
template <class Table>
MissingNames Missing(const data::IConfigParser& source, std::string rowLabel, const Table& target) {
    // The source is the table that holds the names and the target the one that should have rows
    // for them. Both labels come from ConfigName, so a renamed table is reported under its new
    // name.
    return MissingNames(TableLabel(source.ConfigName()), std::move(rowLabel), TableLabel(target.ConfigName()));
}

// Works for tables keyed by number as well as by text; the key must already have the table's own
// key type.
template <class Table>
bool Has(const Table& table, const auto& key) {
    return table.Find(key) != nullptr;
}

// Row ids and numeric references go through this because MissingNames reports rows and names as
// text.
std::string Text(const auto& key) {
    return fmt::format("{0}", key);
}

/// Whether the load finds something and reads it.
bool Loads(const std::function<bool()>& load) {
    try {
        return load();
    } catch (const std::exception&) {
        // A load that throws counts as nothing found, so one broken asset becomes an entry in the
        // report instead of ending the check of all the others.
        return false;
    }
}

/// None when the tree and every figure in it load, an empty text when there is no such tree, and otherwise why it
/// cannot be read.
std::optional<std::string> TreeFault(const std::string& path) {
    // The caller needs the three outcomes apart: null passes, an empty text is reported as a plain
    // missing name, and any other text is added to the entry as the reason.
    try {
        const SceneObject* tree = Resources::FindTemplate(path);
        if (!tree)
            return "";
        // The data itself is dropped. The call is there to make each figure read its data, so that
        // one that cannot be read throws here and ends up as the returned text.
        for (engine::Figure* figure : tree->GetComponentsInChildren<engine::Figure>(true))
            figure->Data();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

void MonsterAbilitiesConfigValidator::Validate() {
    // Shared by both columns; the caller picks the list, so attacks and passive attacks are
    // reported apart.
    const auto check = [this](int monsterId, const std::string& name, std::vector<std::string>& missing) {
        if (!_abilities.Find(name))
            missing.push_back(fmt::format("montserId: {0}, abilityName: {1}", monsterId, name));
    };

    std::vector<std::string> attacks;
    std::vector<std::string> passives;
    for (const auto& [id, monster] : _monsters.Data()) {
        // An attack is required, so a blank one is looked up like any other name. A passive attack
        // is optional, and a blank one is left out.
        check(id, monster.Attack, attacks);
        if (!strings::IsBlank(monster.PassiveAttack))
            check(id, monster.PassiveAttack, passives);
    }
    TryShowError({MissingAttacksMessage("(monster id, attack)", attacks),
                  MissingAttacksMessage("(id, passive_attack)", passives)});
}

void AbilitiesConfigValidator::Validate() {
    MissingNames effects("Abilities", "ability", "Effects");
    MissingNames statuses("Abilities", "ability", "Statuses");
    for (const auto& [id, ability] : _abilities.Data()) {
        // One ability may name several effects and statuses. The two kinds are looked up in
        // different tables, so each has its own collector and its own message.
        effects.ExpectNames(id, "EffectsNames", ability.EffectsNames, _effects.Data());
        statuses.ExpectNames(id, "StatusesNames", ability.StatusesNames, _statuses.Data());
    }
    TryShowError({effects.Message(), statuses.Message()});
}

void ZonesConfigValidator::Validate() {
    // The zones table is keyed by number, but effects write zone ids as text. This map gives the
    // same ids text keys, so zone 12 is found under "12". It must be filled before the effects are
    // checked below.
    OrderedMap<std::string, int> zoneIds;
    MissingNames abilities("Zones", "zone", "Abilities");
    MissingNames passives("Zones", "zone", "Abilities");
    for (const auto& [id, zone] : _zones.Data()) {
        zoneIds.Add(std::to_string(id), id);
        abilities.ExpectNames(Text(id), "Abilities", zone.Abilities, _abilities.Data());
        passives.ExpectNames(Text(id), "PassiveAbilities", zone.PassiveAbilities, _abilities.Data());
    }

    MissingNames zones("Effects", "effect", "Zones");
    // StringValue means different things for different effects: a zone effect lists zone ids
    // there, while a trap effect holds a trap id and a CastAbility effect an ability's name.
    // Without the type check those others would be looked up as zones.
    for (const auto& [id, effect] : _effects.Data())
        if (effect.SetupData.EffectTypeId == EffectTypeId::Zone)
            zones.ExpectNames(id, "StringValue", data::ParseUtils::StringToStringArray(effect.SetupData.StringValue),
                              zoneIds);
    TryShowError({zones.Message(), abilities.Message(), passives.Message()});
}

// Covers the tables whose rows name abilities, plus buffs, which name effects. A new table of this
// kind needs its own collector, its own loop and a place in the list of messages; a collector left
// out of that list reports nothing.
void UnitAbilitiesConfigValidator::Validate() {
    const auto& abilities = _abilities.Data();

    MissingNames turrets = Missing(_turrets, "turret", _abilities);
    for (const auto& [id, turret] : _turrets.Data())
        turrets.Expect(Has(_abilities, turret.Attack), Text(id), "Attack", turret.Attack);

    MissingNames skills = Missing(_battleSkills, "battle skill", _abilities);
    for (const auto& [id, skill] : _battleSkills.Data())
        skills.ExpectNames(Text(id), "AbilityIds", skill.AbilityIds, abilities);

    MissingNames champions = Missing(_champions, "champion", _abilities);
    for (const auto& [id, champion] : _champions.Data())
        champions.Expect(Has(_abilities, champion.Attack), Text(id), "Attack", champion.Attack);

    MissingNames allies = Missing(_allies, "ally", _abilities);
    for (const auto& [id, ally] : _allies.Data()) {
        // The attack is looked up directly as a single required name, while AbilityOnSpawn goes
        // through ExpectNames as a list of one.
        allies.Expect(Has(_abilities, ally.Attack), Text(id), "Attack", ally.Attack);
        allies.ExpectNames(Text(id), "AbilityOnSpawn", {ally.AbilityOnSpawn}, abilities);
    }

    MissingNames traps = Missing(_traps, "trap", _abilities);
    for (const auto& [id, trap] : _traps.Data())
        traps.ExpectNames(Text(id), "Attacks", trap.Attacks, abilities);

    MissingNames combinations = Missing(_combinations, "combination", _abilities);
    // Combinations are keyed by an enum value, so the report shows its name instead of a number.
    for (const auto& [group, combination] : _combinations.Data())
        combinations.ExpectNames(engine::EnumName(group), "AbilityIds", combination.AbilityIds, abilities);

    MissingNames statuses = Missing(_statuses, "status", _abilities);
    for (const auto& [id, status] : _statuses.Data())
        statuses.ExpectNames(id, "StringValueData", {status.SetupData.StringValueData}, abilities);

    MissingNames buffs = Missing(_buffs, "buff", _effects);
    // Only an ExtraEffect buff has its StringValue checked as an effect's name; for other types
    // the text is left alone.
    for (const auto& [id, buff] : _buffs.Data())
        if (buff.BuffType == BuffType::ExtraEffect)
            buffs.Expect(Has(_effects, buff.StringValue), id, "StringValue", buff.StringValue);

    std::vector<std::string> messages{turrets.Message(), skills.Message(),       champions.Message(), allies.Message(),
                                      traps.Message(),   combinations.Message(), statuses.Message(),  buffs.Message()};
    // Appends to the list, so it has to run before the list is shown.
    CheckCards(messages);
    TryShowError(messages);
}

// What AbilityIds refers to depends on the card's type: abilities for an AbilityCast card, buffs
// for the rest. The list passed in gains three messages, even when nothing is missing.
void UnitAbilitiesConfigValidator::CheckCards(std::vector<std::string>& messages) const {
    MissingNames abilities = Missing(_battleCards, "card", _abilities);
    MissingNames buffs = Missing(_battleCards, "card", _buffs);
    MissingNames champions = Missing(_battleCards, "card", _champions);
    for (const auto& [id, card] : _battleCards.Data()) {
        if (card.CardType == BattleCardType::AbilityCast) {
            abilities.ExpectNames(Text(id), "AbilityIds", card.AbilityIds, _abilities.Data());
        } else {
            // This branch takes every type other than AbilityCast, so a newly added card type is
            // checked as a buff card with a champion until it gets a branch of its own.
            buffs.ExpectNames(Text(id), "AbilityIds", card.AbilityIds, _buffs.Data());
            champions.Expect(Has(_champions, card.IntValue), Text(id), "StringValue", card.StringValue);
        }
    }
    messages.insert(messages.end(), {abilities.Message(), buffs.Message(), champions.Message()});
}

// An effect's type decides which of its fields refers to another table, and to which one.
// CheckDeathAbilities adds a second kind of check: there the names exist, but the combination
// could not act.
void EffectNamesConfigValidator::Validate() {
    MissingNames abilities = Missing(_effects, "effect", _abilities);
    MissingNames traps = Missing(_effects, "effect", _traps);
    MissingNames turrets = Missing(_effects, "effect", _turrets);
    MissingNames monsters = Missing(_effects, "effect", _monsters);
    MissingNames allies = Missing(_effects, "effect", _allies);
    for (const auto& [id, row] : _effects.Data()) {
        const EffectSetupData& effect = row.SetupData;
        switch (effect.EffectTypeId) {
        case EffectTypeId::CastAbility:
        case EffectTypeId::DeathAbility:
        case EffectTypeId::Fragments:
            // The three types share this case because each keeps an ability's name in StringValue.
            abilities.Expect(Has(_abilities, effect.StringValue), id, "StringValue", effect.StringValue);
            break;
        case EffectTypeId::Trap: {
            bool found = false;
            try {
                // Traps are keyed by number, so the text has to be converted first. If the
                // conversion throws, found stays false and the text is reported as a missing trap,
                // just as it stands in the cell, while the loop goes on to the next effect.
                found = Has(_traps, data::ParseUtils::StringToInt(effect.StringValue));
            } catch (const std::exception&) {
            }
            traps.Expect(found, id, "StringValue", effect.StringValue);
            break;
        }
        case EffectTypeId::Turret:
            // The turret's id is inside TurretData, so there is nothing to look up when the effect
            // has none.
            if (effect.TurretData)
                turrets.Expect(Has(_turrets, effect.TurretData->TurretId), id, "TurretData",
                               Text(effect.TurretData->TurretId));
            break;
        case EffectTypeId::Summon:
            if (!effect.SummonData)
                break;
            // The same SummonId field points to different tables: an Enemy id is a monster, an
            // AllyKnight or AllyStone id an ally. Other summon types are not looked up.
            if (effect.SummonData->SummonType == SummonUnitType::Enemy)
                monsters.Expect(Has(_monsters, effect.SummonData->SummonId), id, "SummonData",
                                Text(effect.SummonData->SummonId));
            else if (effect.SummonData->SummonType == SummonUnitType::AllyKnight ||
                     effect.SummonData->SummonType == SummonUnitType::AllyStone)
                allies.Expect(Has(_allies, effect.SummonData->SummonId), id, "SummonData",
                              Text(effect.SummonData->SummonId));
            break;
        // Effect types without a case are not checked, so a new type that refers to another
        // table's row has to be added above.
        default: break;
        }
    }
    TryShowError({abilities.Message(), traps.Message(), turrets.Message(), monsters.Message(), allies.Message(),
                  CheckDeathAbilities()});
}

// Follows each monster's two abilities to their effects, and from a DeathAbility effect to the
// ability it casts. For example, if monster 7 has the Attack "Bite", which targets NearestEnemy
// and carries the DeathAbility effect "Boom", the entry begins "monster Id: 7, Attack: Bite,
// EffectsNames: Boom" and says that it marks what the monster hits.
std::string EffectNamesConfigValidator::CheckDeathAbilities() const {
    std::vector<std::string> entries;
    const auto check = [&](int monsterId, std::string_view column, const std::string& name) {
        const AbilityData* ability = _abilities.Find(name);
        // A name without an ability row is skipped because MonsterAbilitiesConfigValidator already
        // reports it.
        if (!ability)
            return;
        for (const std::string& effectName : ability->EffectsNames) {
            const EffectData* effect = _effects.Find(effectName);
            // Missing effects are left to AbilitiesConfigValidator. An ability can carry effects
            // of several types, so the search goes on after one that is no DeathAbility.
            if (!effect || effect->SetupData.EffectTypeId != EffectTypeId::DeathAbility)
                continue;
            const std::string& cast = effect->SetupData.StringValue;
            // This may be null, so it is tested before use below; Validate reports the missing
            // name itself.
            const AbilityData* castAbility = _abilities.Find(cast);
            const std::string entry =
                fmt::format("monster Id: {0}, {1}: {2}, EffectsNames: {3}", monsterId, column, name, effectName);
            // Only a monster's death casts it, and a monster's ability marks what it hits unless it aims at itself.
            if (ability->Common.TargetsType != TargetsType::Self)
                entries.push_back(entry + ", which marks what the monster hits rather than the monster");
            // It is cast where the monster died, by nobody who has a target or anything within reach.
            else if (castAbility && (castAbility->Common.TargetsType == TargetsType::AbilityProducerTarget ||
                                     castAbility->Common.TargetsType == TargetsType::RandomInTargetBuffer))
                entries.push_back(fmt::format("{0}, whose {1} targets {2}, which a dead monster has none of", entry,
                                              cast, castAbility->Common.TargetsType));
        }
    };
    for (const auto& [id, monster] : _monsters.Data()) {
        check(id, "Attack", monster.Attack);
        // A monster without a passive attack ends at the first lookup and adds no entry.
        check(id, "PassiveAttack", monster.PassiveAttack);
    }
    if (entries.empty())
        return {};
    return fmt::format("Death abilities in Monsters config that cannot act: {0}\n - {1}", entries.size(),
                       fmt::join(entries, "\n - "));
}

void TablePathsConfigValidator::Validate() {
    // One message for each table and folder, in the order met.
    std::vector<std::pair<std::string, MissingNames>> messages;
    // Finds the message for this table and target, or adds it the first time they are met. The
    // returned reference points into the vector, and a later call may add an element and move the
    // others, so use it at once, as the cases below do, and never keep it.
    const auto messageOf = [&](const data::NameSource& source, const std::string& target, bool isFolder) -> auto& {
        // The line break keeps the two parts apart; joined directly, "AB" with "C" and "A" with
        // "BC" would share one key.
        const std::string key = source.Table + "\n" + target;
        auto known = std::ranges::find(messages, key, &std::pair<std::string, MissingNames>::first);
        if (known == messages.end()) {
            messages.emplace_back(key, isFolder ? MissingNames::InFolder(source.Table, source.RowLabel, target)
                                                : MissingNames(source.Table, source.RowLabel, target));
            // Adding an element invalidates the iterator from the search, so it is taken again
            // from the end, where the new one is.
            known = messages.end() - 1;
        }
        return known->second;
    };

    for (const TablePath& path : _paths.All()) {
        const data::NameSource& source = path.Source;
        switch (path.Type) {
        case TablePath::Kind::Tree: {
            // Missing and unreadable trees both fail the check; the text in fault tells them apart
            // in the report.
            const std::optional<std::string> fault = TreeFault(path.Folder + path.Name);
            messageOf(source, path.Folder, true)
                .Expect(!fault, source.Row, source.Column, path.Name, fault.value_or(""));
            break;
        }
        case TablePath::Kind::Sprite:
            messageOf(source, ui::SpriteLoader::GeneralFolderPath + path.Folder, true)
                .Expect(static_cast<bool>(Sprite::Find(path.Folder + path.Name)), source.Row, source.Column, path.Name);
            break;
        case TablePath::Kind::Sound:
            // Sounds are rows of a table, not files in a folder, so the message names that table.
            messageOf(source, data::TableLabel(_sounds.ConfigName()), false)
                .Expect(Has(_sounds, path.Name), source.Row, source.Column, path.Name);
            break;
        case TablePath::Kind::Clips:
            // The name can stand for a set of clips; one clip found is enough, and an empty set
            // counts as missing.
            messageOf(source, path.Folder, true)
                .Expect(Loads([&] { return !AudioClip::LoadAll(path.Folder + path.Name).empty(); }), source.Row,
                        source.Column, path.Name);
            break;
        case TablePath::Kind::Material:
            messageOf(source, path.Folder, true)
                .Expect(Loads([&] { return engine::Material::Find(path.Name).has_value(); }), source.Row, source.Column,
                        path.Name);
            break;
        }
    }
    std::vector<std::string> texts;
    for (const auto& [key, message] : messages)
        texts.push_back(message.Message());
    TryShowError(texts);
}

// Follows the chain from levels to waves to monsters, then the champions and skills given as star
// rewards, and last the test levels that refer back to levels and cards.
void WavesConfigValidator::Validate() {
    MissingNames monsters = Missing(_waves, "wave", _monsters);
    for (const auto& [id, wave] : _waves.Data())
        for (const int monster : wave.MonsterIds)
            monsters.Expect(Has(_monsters, monster), Text(id), "MonsterIds", Text(monster));

    MissingNames waves = Missing(_levels, "level", _waves);
    MissingNames champions = Missing(_levels, "level", _champions);
    MissingNames skills = Missing(_levels, "level", _battleSkills);
    for (const auto& [id, level] : _levels.Data()) {
        for (const int wave : level.WavePatternIds)
            waves.Expect(Has(_waves, wave), Text(id), "WavePatternIds", Text(wave));
        // Pairs each list with its column's name, so that one loop serves all three and the report
        // still says which column is at fault.
        const std::pair<const data::RewardList*, std::string_view> chests[] = {{&level.StarRewards1, "StarRewards1"},
                                                                               {&level.StarRewards2, "StarRewards2"},
                                                                               {&level.StarRewards3, "StarRewards3"}};
        for (const auto& [chest, column] : chests) {
            for (const data::RewardData& reward : *chest) {
                // As the cell writes it.
                if (const auto* champion = reward.TryAs<data::ChampionReward>())
                    champions.Expect(Has(_champions, champion->ChampionId), Text(id), column,
                                     fmt::format("Champion:{0}:{1}", reward.Quantity, champion->ChampionId));
                if (const auto* skill = reward.TryAs<data::BattleSkillReward>())
                    skills.Expect(Has(_battleSkills, skill->BattleSkillId), Text(id), column,
                                  fmt::format("BattleSkill:{0}:{1}", reward.Quantity, skill->BattleSkillId));
            }
        }
    }

    MissingNames levels = Missing(_testLevels, "test level", _levels);
    MissingNames cards = Missing(_testLevels, "test level", _battleCards);
    MissingNames hires = Missing(_testLevels, "test level", _champions);
    for (const auto& [id, test] : _testLevels.Data()) {
        levels.Expect(Has(_levels, test.BattleLevel), Text(id), "BattleLevel", Text(test.BattleLevel));
        for (const int card : test.BattleCards) {
            // A negative number is a champion to hire and the rest are card ids: -3 is looked up
            // as champion 3, 12 as card 12, and 0 as a card too. The report keeps the sign, so
            // that the entry matches the cell.
            if (card < 0)
                hires.Expect(Has(_champions, -card), Text(id), "BattleCards", Text(card));
            else
                cards.Expect(Has(_battleCards, card), Text(id), "BattleCards", Text(card));
        }
    }
    TryShowError({monsters.Message(), waves.Message(), champions.Message(), skills.Message(), levels.Message(),
                  cards.Message(), hires.Message()});
}

} // namespace battle
