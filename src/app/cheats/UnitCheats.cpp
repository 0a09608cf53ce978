/*
 * Lets the user look up a champion or battle skill by id, add it, or change its souls, level and
 * rarity. The type dropdown and the id field are the selection, and nothing else stores it: Type
 * and TypedId read them whenever needed. Changes of selection end in FillFields, which redraws the
 * remaining controls. Apply adds a unit that is not owned and applies deltas to one that is, then
 * redraws as well.
 */
#include "app/cheats/UnitCheats.h"

#include "app/cheats/CheatInputs.h"
#include "data/localization/LocalizationService.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/fly/FlyTextService.h"

#include <algorithm>

namespace app {
namespace {

using meta::UnitRarity;
using meta::UnitType;

/// -1 when it is not there.
template <class T>
int PositionOf(const std::vector<T>& values, T value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

} // namespace

REGISTER_COMPONENT(UnitCheatsView)

UnitCheatsPresenter::UnitCheatsPresenter(UnitCheatsView& view, meta::UnitRaritiesConfig& rarities,
                                         meta::ChampionService& championService, meta::BattleSkillService& skillService,
                                         meta::UnitInfoDataService& units, services::ISaveLoadService& saves)
    : _view(view),
      _rarities(rarities),
      _championService(championService),
      _skillService(skillService),
      _units(units),
      _champions(saves.Progress().Champions),
      _skills(saves.Progress().BattleSkills) {
    SetChoices<UnitType>(*view.UnitTypeDropdown, {UnitType::Champion, UnitType::BattleSkill});
    // The options follow the order of the table's keys, and FillFields relies on it when it uses a
    // position among those keys as the dropdown value.
    SetChoices(*view.RarityDropdown, rarities.Data().Keys());
    // An id of one type may not exist in the other, so changing the type moves to a nearby id that
    // does. Unreadable text counts as 0.
    Listen(view.UnitTypeDropdown->ValueChanged,
           [this](int) { SelectNearest(ReadInt(*_view->IdInputField).value_or(0)); });
    Listen(view.IdInputField->ValueChanged, [this](const std::string&) { FillFields(); });
    view.PreviousUnitButton->SetClickAction([this] { Step(-1); });
    view.NextUnitButton->SetClickAction([this] { Step(1); });
    view.AddAllButton->SetClickAction([this] { AddAll(); });
    view.ApplyButton->SetClickAction([this] { Apply(); });
}

UnitType UnitCheatsPresenter::Type() const {
    return ReadChoice<UnitType>(*_view->UnitTypeDropdown);
}

// A number is accepted only if the chosen type has a unit with that id.
std::optional<int> UnitCheatsPresenter::TypedId() const {
    const std::optional<int> id = ReadInt(*_view->IdInputField);
    return id && PositionOf(_units.GetAllUnitIds(Type()), *id) >= 0 ? id : std::nullopt;
}

bool UnitCheatsPresenter::IsOwned(int id) const {
    return IsChampion() ? _champions.Has(id) : _skills.Has(id);
}

// Lets AddUnit and ApplyDeltas save whichever section they changed with the same call.
const services::BaseSaveData& UnitCheatsPresenter::Section() const {
    if (IsChampion())
        return _champions;
    return _skills;
}

void UnitCheatsPresenter::Select(int id) {
    // The field's listener would call FillFields too, so it is bypassed and the call made
    // directly. That also refreshes the fields when the id stays the same.
    _view->IdInputField->SetTextWithoutNotify(std::to_string(id));
    FillFields();
}

void UnitCheatsPresenter::SelectNearest(int id) {
    // Picks the highest id that is not above the given one: with ids 3, 7 and 12, a 10 selects 7.
    // If all ids are higher, 0 is selected.
    int nearest = 0;
    for (const int each : _units.GetAllUnitIds(Type())) {
        if (each <= id)
            nearest = std::max(nearest, each);
    }
    Select(nearest);
}

void UnitCheatsPresenter::Step(int direction) {
    const std::vector<int> ids = _units.GetAllUnitIds(Type());
    if (ids.empty())
        return;
    const int count = static_cast<int>(ids.size());
    // An id that is not in the list has position -1, so stepping on reaches the first unit and
    // stepping back the last. With three units, 2 + 1 wraps to 0, and 0 - 1 wraps to 2.
    const int position = PositionOf(ids, TypedId().value_or(0)) + direction;
    Select(ids.at(static_cast<size_t>(position < 0 ? count - 1 : position % count)));
}

// Handles three cases: an unknown id shows placeholders, a known unit that is not owned shows its
// name and portrait with locked inputs, and an owned unit can be edited.
void UnitCheatsPresenter::FillFields() {
    const std::optional<int> id = TypedId();
    const meta::UnitInfoData unit = id ? _units.ToUnitInfoData(Type(), *id) : meta::UnitInfoData();
    _view->UnitSprite->Load(id ? unit.PortraitPath : "Icons/Question");
    _view->UnitNameLabel->SetText(id ? data::LocalizationService::Localize(unit.Name) : "???");

    const bool isOwned = id && IsOwned(*id);
    // Shown as it is for a unit that is not owned; the level label does the same.
    int souls = -1;
    if (isOwned)
        souls = IsChampion() ? _champions.Souls().GetOr(*id) : _skills.BattleSkills().at(*id).Souls;
    for (const Ref<TextField>& field : {_view->SoulsInputField, _view->LevelInputField}) {
        field->SetInteractable(isOwned);
        // These inputs hold changes, not totals, so they start from 0. As Apply ends by refilling
        // them, a second press does not add the same souls and levels again.
        field->SetText(isOwned ? "0" : "???");
    }
    _view->CurrentSoulsLabel->SetText(fmt::format("Now: {0}", souls));
    _view->CurrentLevelLabel->SetText(fmt::format("Now: {0}", isOwned ? unit.Level : -1));
    _view->RarityDropdown->SetInteractable(isOwned);
    _view->RarityDropdown->SetValue(PositionOf(_rarities.Data().Keys(), isOwned ? unit.Rarity : UnitRarity::Common));
}

void UnitCheatsPresenter::AddAll() {
    for (const int id : _units.GetAllUnitIds(Type())) {
        // Owned units are skipped, so their souls, level and rarity stay untouched.
        if (!IsOwned(id))
            AddUnit(id);
    }
    FillFields();
    ui::FlyTextService::Create(_view->AddAllButton->Object(), "Done");
}

void UnitCheatsPresenter::Apply() {
    const std::optional<int> id = TypedId();
    if (!id)
        return;
    // Adding takes precedence: a unit that is not owned is only added, and its deltas can be
    // applied with the next press.
    if (IsOwned(*id))
        ApplyDeltas(*id);
    else
        AddUnit(*id);
    FillFields();
}

void UnitCheatsPresenter::AddUnit(int id) {
    // Granting zero souls is how a unit is added here without giving it anything extra.
    if (IsChampion())
        _championService.AddSouls(id, 0);
    else
        _skillService.AddSouls(id, 0);
    // Runs for each unit, so AddAll saves as many times as it adds.
    Section().Save(services::SaveReason::Util_Cheated, fmt::format("Added {0}: {1}", Type(), id));
}

void UnitCheatsPresenter::ApplyDeltas(int id) {
    // Text that is not a number counts as no change, so one field can be left empty while the
    // other takes effect. Negative numbers are passed on as typed.
    const int souls = ReadInt(*_view->SoulsInputField).value_or(0);
    const int levels = ReadInt(*_view->LevelInputField).value_or(0);
    const auto rarity = ReadChoice<UnitRarity>(*_view->RarityDropdown);
    if (IsChampion()) {
        _champions.AddSouls(id, souls);
        _champions.UpgradeLevel(id, levels);
        _champions.SetRarity_Cheat(id, rarity);
    } else {
        _skills.AddCards(id, souls);
        _skills.UpgradeLevel(id, levels);
        _skills.SetRarity_Cheat(id, rarity);
    }
    // Saved once, after all three changes, so the stored section holds them together.
    Section().Save(services::SaveReason::Util_Cheated,
                   fmt::format("{0} id :{1}, soulsDelta: {2}, levelDelta: {3}, new rarity: {4}", Type(), id, souls,
                               levels, rarity));
}

} // namespace app
