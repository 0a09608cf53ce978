#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace meta {
class ChampionsConfig;
}

namespace services {
class AudioConfig;
}

namespace battle {

class AbilitiesConfig;
class AlliesConfig;
class BattleCardsConfig;
class BattleSkillsConfig;
class BuffsConfig;
class CombinationsConfig;
class EffectsConfig;
class LevelsConfig;
class MonstersConfig;
class StatusesConfig;
class TablePaths;
class TestLevelsConfig;
class TrapsConfig;
class TurretsConfig;
class WavePatternsConfig;
class ZonesConfig;

/// Checks that the attacks that monsters name are abilities.
class MonsterAbilitiesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(MonsterAbilitiesConfigValidator(MonstersConfig& monsters, AbilitiesConfig& abilities))
        : _monsters(monsters), _abilities(abilities) {}

    void Validate() override;

private:
    MonstersConfig& _monsters;
    AbilitiesConfig& _abilities;
};

/// Checks that the effects and statuses that abilities name exist.
class AbilitiesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(AbilitiesConfigValidator(AbilitiesConfig& abilities, EffectsConfig& effects, StatusesConfig& statuses))
        : _abilities(abilities), _effects(effects), _statuses(statuses) {}

    void Validate() override;

private:
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
    StatusesConfig& _statuses;
};

/// Checks that the zones that effects name exist, and the abilities that zones name.
class ZonesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(ZonesConfigValidator(ZonesConfig& zones, AbilitiesConfig& abilities, EffectsConfig& effects))
        : _zones(zones), _abilities(abilities), _effects(effects) {}

    void Validate() override;

private:
    ZonesConfig& _zones;
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
};

/// Checks that the abilities, buffs and champions that the units, cards and statuses name exist.
class UnitAbilitiesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(UnitAbilitiesConfigValidator(
        AbilitiesConfig& abilities, TurretsConfig& turrets, BattleSkillsConfig& battleSkills,
        meta::ChampionsConfig& champions, AlliesConfig& allies, TrapsConfig& traps, CombinationsConfig& combinations,
        BattleCardsConfig& battleCards, BuffsConfig& buffs, StatusesConfig& statuses, EffectsConfig& effects))
        : _abilities(abilities),
          _turrets(turrets),
          _battleSkills(battleSkills),
          _champions(champions),
          _allies(allies),
          _traps(traps),
          _combinations(combinations),
          _battleCards(battleCards),
          _buffs(buffs),
          _statuses(statuses),
          _effects(effects) {}

    void Validate() override;

private:
    void CheckCards(std::vector<std::string>& messages) const;

    AbilitiesConfig& _abilities;
    TurretsConfig& _turrets;
    BattleSkillsConfig& _battleSkills;
    meta::ChampionsConfig& _champions;
    AlliesConfig& _allies;
    TrapsConfig& _traps;
    CombinationsConfig& _combinations;
    BattleCardsConfig& _battleCards;
    BuffsConfig& _buffs;
    StatusesConfig& _statuses;
    EffectsConfig& _effects;
};

/// Checks that the abilities, traps, turrets, monsters and allies that effects name exist, and that the death
/// abilities of monsters can act.
class EffectNamesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(EffectNamesConfigValidator(EffectsConfig& effects, AbilitiesConfig& abilities, TrapsConfig& traps,
                                      TurretsConfig& turrets, MonstersConfig& monsters, AlliesConfig& allies))
        : _effects(effects),
          _abilities(abilities),
          _traps(traps),
          _turrets(turrets),
          _monsters(monsters),
          _allies(allies) {}

    void Validate() override;

private:
    /// A monster's ability that marks it to cast an ability as it dies must aim at the monster, and what it casts
    /// must find its targets without the monster.
    std::string CheckDeathAbilities() const;

    EffectsConfig& _effects;
    AbilitiesConfig& _abilities;
    TrapsConfig& _traps;
    TurretsConfig& _turrets;
    MonstersConfig& _monsters;
    AlliesConfig& _allies;
};

/// Checks that the monsters of the waves, the waves of the levels, the champions and skills of their chests, and what
/// the test levels play exist.
class WavesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(WavesConfigValidator(WavePatternsConfig& waves, MonstersConfig& monsters, LevelsConfig& levels,
                                meta::ChampionsConfig& champions, BattleSkillsConfig& battleSkills,
                                TestLevelsConfig& testLevels, BattleCardsConfig& battleCards))
        : _waves(waves),
          _monsters(monsters),
          _levels(levels),
          _champions(champions),
          _battleSkills(battleSkills),
          _testLevels(testLevels),
          _battleCards(battleCards) {}

    void Validate() override;

private:
    WavePatternsConfig& _waves;
    MonstersConfig& _monsters;
    LevelsConfig& _levels;
    meta::ChampionsConfig& _champions;
    BattleSkillsConfig& _battleSkills;
    TestLevelsConfig& _testLevels;
    BattleCardsConfig& _battleCards;
};

/// Checks that the object trees, pictures, materials and sounds that the tables name load, and the figures that those
/// trees show.
class TablePathsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(TablePathsConfigValidator(TablePaths& paths, services::AudioConfig& sounds))
        : _paths(paths), _sounds(sounds) {}

    void Validate() override;

private:
    TablePaths& _paths;
    services::AudioConfig& _sounds;
};

} // namespace battle
