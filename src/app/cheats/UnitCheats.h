/*
 * Pairs a view that is no more than a set of widget references with a presenter that works on one
 * unit at a time, named by its type and id. An id means something only together with the chosen
 * type, so TypedId answers for that type alone. Show is the one public call that the presenter
 * adds, and it selects a unit at once.
 */
#pragma once

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/TextField.h"
#include "meta/collection/units/UnitType.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/widgets/ImageWrapper.h"

namespace services {
class BaseSaveData;
class BattleSkillsSaveData;
class ChampionsSaveData;
class ISaveLoadService;
} // namespace services
namespace meta {
class BattleSkillService;
class ChampionService;
class UnitInfoDataService;
class UnitRaritiesConfig;
} // namespace meta

namespace app {

class UnitCheatsView final : public Component {
public:
    Ref<Dropdown> UnitTypeDropdown;
    Ref<ui::ButtonListener> AddAllButton;
    Ref<ui::ButtonListener> PreviousUnitButton;
    Ref<ui::ButtonListener> NextUnitButton;
    Ref<ui::ImageWrapper> UnitSprite;
    Ref<TextField> IdInputField;
    Ref<Label> UnitNameLabel;
    Ref<TextField> SoulsInputField;
    Ref<Label> CurrentSoulsLabel;
    Ref<TextField> LevelInputField;
    Ref<Label> CurrentLevelLabel;
    Ref<Dropdown> RarityDropdown;
    Ref<ui::ButtonListener> ApplyButton;

    // Lists the same thirteen references as the declarations above, in the same order; a widget
    // added to one list belongs in the other too.
    FIELDS(UnitTypeDropdown, AddAllButton, PreviousUnitButton, NextUnitButton, UnitSprite, IdInputField, UnitNameLabel,
           SoulsInputField, CurrentSoulsLabel, LevelInputField, CurrentLevelLabel, RarityDropdown, ApplyButton)
};

/// Grants champions and battle skills, and changes their souls, level and rarity.
class UnitCheatsPresenter final : public Owner {
public:
    INJECT(UnitCheatsPresenter(UnitCheatsView& view, meta::UnitRaritiesConfig& rarities,
                               meta::ChampionService& championService, meta::BattleSkillService& skillService,
                               meta::UnitInfoDataService& units, services::ISaveLoadService& saves));

    // Aims at id 1 by the rule of SelectNearest: with ids 1, 2 and 5, asking for 4 gives 2.
    void Show() { SelectNearest(1); }

private:
    meta::UnitType Type() const;
    // Asks Type() again at each call and stores nothing, so the two cannot disagree. Every type
    // but Champion gives false.
    bool IsChampion() const { return Type() == meta::UnitType::Champion; }
    /// None unless it is the id of a unit of the chosen type.
    std::optional<int> TypedId() const;
    bool IsOwned(int id) const;
    const services::BaseSaveData& Section() const;

    void Select(int id);
    /// The greatest id that is not above this one.
    void SelectNearest(int id);
    void Step(int direction);
    void FillFields();

    void AddAll();
    void Apply();
    void AddUnit(int id);
    void ApplyDeltas(int id);

    Ref<UnitCheatsView> _view;
    meta::UnitRaritiesConfig& _rarities;
    meta::ChampionService& _championService;
    meta::BattleSkillService& _skillService;
    meta::UnitInfoDataService& _units;
    // References cannot be pointed at another object later, so both sections must outlive the
    // presenter and stay the same objects.
    services::ChampionsSaveData& _champions;
    services::BattleSkillsSaveData& _skills;
};

} // namespace app
