#include "battle/frame/tables/BattleConfigValidators.h"

#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/ZonesConfig.h"

#include <fmt/ranges.h>

namespace battle {
namespace {

/// The names that the rows of one table use and another table lacks.
class MissingNames {
public:
    MissingNames(std::string_view source, std::string_view rowLabel, std::string_view target)
        : _source(source), _rowLabel(rowLabel), _target(target) {}

    template <class Id, class Row>
    void Check(const Id& rowId, const std::vector<std::string>& names, const OrderedMap<std::string, Row>& known) {
        for (const std::string& name : names)
            if (!strings::IsBlank(name) && !known.contains(name))
                _entries.push_back(fmt::format("{0} Id: {1}, {2}: {3}", _rowLabel, rowId, _target, name));
    }

    std::string Message() const {
        if (_entries.empty())
            return {};
        return fmt::format("Has in {0} config, but missed in {1} config: {2}\n - {3}", _source, _target,
                           _entries.size(), fmt::join(_entries, "\n - "));
    }

private:
    std::string_view _source;
    std::string_view _rowLabel;
    std::string_view _target;
    std::vector<std::string> _entries;
};

std::string MissingAttacksMessage(std::string_view columns, const std::vector<std::string>& entries) {
    if (entries.empty())
        return {};
    return fmt::format("'{0}' from Monsters config that not found in Abilities config: {1}\n{2}", columns,
                       entries.size(), fmt::join(entries, "\n - "));
}

} // namespace

void MonsterAbilitiesConfigValidator::Validate() {
    const auto check = [this](int monsterId, const std::string& name, std::vector<std::string>& missing) {
        if (!_abilities.Find(name))
            missing.push_back(fmt::format("montserId: {0}, abilityName: {1}", monsterId, name));
    };

    std::vector<std::string> attacks;
    std::vector<std::string> passives;
    for (const auto& [id, monster] : _monsters.Data()) {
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
        effects.Check(id, ability.EffectsNames, _effects.Data());
        statuses.Check(id, ability.StatusesNames, _statuses.Data());
    }
    TryShowError({effects.Message(), statuses.Message()});
}

void ZonesConfigValidator::Validate() {
    OrderedMap<std::string, int> zoneIds;
    MissingNames abilities("Zones", "zone", "Abilities");
    MissingNames passives("Zones", "zone", "Abilities");
    for (const auto& [id, zone] : _zones.Data()) {
        zoneIds.Add(std::to_string(id), id);
        abilities.Check(id, zone.Abilities, _abilities.Data());
        passives.Check(id, zone.PassiveAbilities, _abilities.Data());
    }

    MissingNames zones("Effects", "ability", "Zones");
    for (const auto& [id, effect] : _effects.Data())
        if (effect.SetupData.EffectTypeId == EffectTypeId::Zone)
            zones.Check(id, data::ParseUtils::StringToStringArray(effect.SetupData.StringValue), zoneIds);
    TryShowError({zones.Message(), abilities.Message(), passives.Message()});
}

} // namespace battle
