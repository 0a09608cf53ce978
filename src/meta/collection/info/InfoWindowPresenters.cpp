/*
 * Drives the info windows of champions, battle skills and turrets, with one presenter per kind
 * over a shared base. The base keeps a snapshot of the unit, which `UpdateData` reads anew from
 * the services on showing, on focus and after every change. Level-ups and turret purchases go
 * through the buyer, which receives the change as a callback; promotions are paid in souls through
 * the kind's own service. `UnitInfoWindowService` picks the presenter by unit type and passes
 * promotions on to its own listeners.
 */
#include "meta/collection/info/InfoWindowPresenters.h"

#include "meta/collection/celebration/RarityUpgradeWindow.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/collection/units/Buyers.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/fly/FlyTextService.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace meta {

using services::SaveReason;
using services::StatisticsService;

namespace {

// Matched by name against the window manager, so a renamed window must be renamed here too.
constexpr const char* ShopBlockers[] = {"BankWindow",        "OfferWindow",   "NewUnitWindow",
                                        "ClaimRewardWindow", "RoadmapWindow", "BattlePassWindow"};

/// The level from which a unit that is not owned is bought.
constexpr int UnownedLevel = 0;

} // namespace

// Only the id is set here, as the type is fixed by the constructor. `UpdateData` fills in the
// rest, and needs the id first.
void BaseInfoWindowPresenter::Show(int unitId) {
    Window().Init(*this);
    _unit.Id = unitId;
    UpdateData();
    Launch(Window().Show());
}

void BaseInfoWindowPresenter::TryLevelUp() {
    if (!_unit.IsOwned())
        return;
    // The order matters: `_unit` still holds the old level while the event is sent, since only
    // `ShowUpgrade` refreshes it. Going from level 4, the save is raised first and analytics get 4
    // + 1 = 5; refreshing earlier would make that 6.
    const auto levelUp = [this] {
        LevelUpInner();
        StatisticsService::SendUpgradeEvent(EntityName(), math::SaturateToInt(int64_t{_unit.Level} + 1));
        OnLeveledUp();
        ShowUpgrade();
    };
    _buyer.TryBuyOrUpgrade(_unit.Id, _unit.Level, levelUp, !IsShopBlocked(), Window().LevelUpButton());
}

bool BaseInfoWindowPresenter::IsShopBlocked() const {
    return std::ranges::any_of(ShopBlockers,
                               [this](const char* name) { return _services.Windows.IsWindowShown(name); });
}

void BaseInfoWindowPresenter::UpdateData() {
    _unit = _services.Units.ToUnitInfoData(_unit.UnitType, _unit.Id);
    UnitInfoWindow& window = Window();
    window.SetUnit(_unit);

    const std::vector<CharacteristicData> lines = _services.Characteristics.GetCharacteristics(_unit);
    if (_unit.IsOwned()) {
        // Widened to 64 bits before adding, so that the highest `int` level stays where it is and
        // does not overflow.
        const int nextLevel = math::SaturateToInt(int64_t{_unit.Level} + 1);
        window.Characteristics().Setup(lines, _services.Characteristics.GetCharacteristics(_unit, nextLevel));
        const int cost = _buyer.GetUpgradeCost(_unit.Id, _unit.Level);
        window.SetupLevelUpButton(cost, _services.Resources.GetAmount(data::ResourceType::Gold) > cost);
    } else {
        // A unit not owned has no next level to compare with, and its buttons are left to
        // `UpdateDataInner`.
        window.Characteristics().Setup(lines);
    }
    UpdateDataInner();
}

void BaseInfoWindowPresenter::ShowUpgrade() {
    UpdateData();
    Window().PlayUpgrade();
}

void PromotableInfoWindowPresenter::TryGoToShop() {
    Launch(Window().Hide());
    _services.Bank.Show(BankPageType::Offers);
}

void PromotableInfoWindowPresenter::TryPromote() {
    // A copy, because `Unit()` refers to the snapshot that `ShowUpgrade` overwrites, and the
    // celebration below needs the unit both before and after. `souls` points into this copy and so
    // keeps the old numbers too.
    const UnitInfoData before = Unit();
    const ui::SoulsProgressData& souls = before.SoulsProgressData;
    if (!souls.CanShow())
        return;
    if (!souls.CanPromote()) {
        // With 50 souls needed and 30 held, the lack shown is 20.
        ShowLackOfSouls(souls.Next - souls.Current);
        return;
    }
    PromoteInner(souls.Next);
    ShowUpgrade();
    // By now `Unit()` is the refreshed snapshot with the new rarity, so this has to follow
    // `ShowUpgrade`.
    _services.RarityUpgradeWindow.Show(before, Unit());
    OnPromoted.Invoke();
}

void PromotableInfoWindowPresenter::SavePromotion(std::string_view kindName, UnitRarity rarity) {
    _services.Saves.SaveProgress(SaveReason::UpgradeUnit,
                                 fmt::format("{0} {1}, upgrade to rarity {2}", kindName, Unit().Id, rarity));
    StatisticsService::SendPromoteEvent(EntityName(), fmt::format("{0}", rarity));
}

// A unit not owned gets the shop button only if no blocking window is shown and the bank is
// unlocked. An owned one gets the promote button as long as its souls progress can be shown.
void PromotableInfoWindowPresenter::UpdateDataInner() {
    if (!Unit().IsOwned()) {
        if (!IsShopBlocked() && !_services.Bank.Unlock()->IsLocked())
            Window().SetupShopButton();
    } else if (Unit().SoulsProgressData.CanShow()) {
        Window().SetupPromoteButton(Unit().SoulsProgressData);
    }
}

void PromotableInfoWindowPresenter::ShowLackOfSouls(int lack) {
    // While the shop is blocked, the lack is told by a text flying from the promote button, and
    // the insufficient resource service is not called.
    if (IsShopBlocked())
        ui::FlyTextService::Create(Window().PromoteButton(),
                                   data::LocalizationService::Localize("#not_enough_cards_to_promote", lack));
    else
        _services.InsufficientResources.ShowLackOfCards(Unit().UnitType, lack);
}

ChampionInfoWindowPresenter::ChampionInfoWindowPresenter(InfoWindowServices& services, ChampionBuyer& buyer,
                                                         ChampionService& champions, QuestTaskTracker& questTracker)
    : PromotableInfoWindowPresenter(UnitType::Champion, "champ_", buyer, services),
      _champions(champions),
      _questTracker(questTracker) {}

void ChampionInfoWindowPresenter::LevelUpInner() {
    _services.Saves.Progress().Champions.UpgradeLevel(Unit().Id, 1);
}

void ChampionInfoWindowPresenter::OnLeveledUp() {
    _questTracker.SendChampionUpgradeTask();
}

void ChampionInfoWindowPresenter::PromoteInner(int soulsCost) {
    _champions.UpgradeRarity(Unit().Id, soulsCost);
    // The rarity is read back after the upgrade, so that the save's log line and analytics name
    // the new one.
    SavePromotion("Champ", _champions.GetRarity(Unit().Id));
}

BattleSkillInfoWindowPresenter::BattleSkillInfoWindowPresenter(InfoWindowServices& services, BattleSkillBuyer& buyer,
                                                               BattleSkillService& skills)
    : PromotableInfoWindowPresenter(UnitType::BattleSkill, "battle_skill_", buyer, services), _skills(skills) {}

void BattleSkillInfoWindowPresenter::LevelUpInner() {
    _services.Saves.Progress().BattleSkills.UpgradeLevel(Unit().Id, 1);
}

void BattleSkillInfoWindowPresenter::PromoteInner(int soulsCost) {
    _skills.UpgradeRarity(Unit().Id, soulsCost);
    SavePromotion("BattleSkill", _skills.GetRarity(Unit().Id));
}

TurretInfoWindowPresenter::TurretInfoWindowPresenter(InfoWindowServices& services, TurretBuyer& buyer)
    : BaseInfoWindowPresenter(UnitType::Turret, "turret_", buyer, services) {}

// For a turret the window's shop action is the purchase itself, and does nothing once the turret
// is owned.
void TurretInfoWindowPresenter::TryGoToShop() {
    if (Unit().State != SquadCardState::NotOwned)
        return;
    const auto addTurret = [this] {
        _services.Saves.Progress().Turrets.AddNew(Unit().Id);
        _services.Saves.SaveProgress(SaveReason::BuyUnit, fmt::format("Turret {0}", Unit().Id));
        StatisticsService::SendUpgradeEvent(EntityName(), services::BaseSaveData::InitialLevel);
        // Comes after the turret is added, since the refresh reads the unit again and would
        // otherwise still find it not owned.
        ShowUpgrade();
    };
    _buyer.TryBuyOrUpgrade(Unit().Id, UnownedLevel, addTurret, !IsShopBlocked(), Window().Object());
}

void TurretInfoWindowPresenter::UpdateDataInner() {
    // Asks for the cost from the same level as the purchase in `TryGoToShop`, so the price shown
    // and the price asked stay together.
    if (Unit().State == SquadCardState::NotOwned)
        Window().SetupBuyButton(_buyer.GetUpgradeCost(Unit().Id, UnownedLevel));
}

void TurretInfoWindowPresenter::LevelUpInner() {
    _services.Saves.Progress().Turrets.UpgradeLevel(Unit().Id);
}

UnitInfoWindowService::UnitInfoWindowService(ChampionInfoWindowPresenter& champions, TurretInfoWindowPresenter& turrets,
                                             BattleSkillInfoWindowPresenter& battleSkills)
    : _champions(champions), _turrets(turrets), _battleSkills(battleSkills) {
    // Turrets have no promotion event to pass on.
    Listen(champions.OnPromoted, [this] { OnPromoted.Invoke(); });
    Listen(battleSkills.OnPromoted, [this] { OnPromoted.Invoke(); });
}

// Only the type and the id are used; the presenter looks up the rest itself, so the caller's data
// may be out of date.
void UnitInfoWindowService::Show(const UnitInfoData& unitInfoData) {
    switch (unitInfoData.UnitType) {
    case UnitType::Champion: return _champions.Show(unitInfoData.Id);
    case UnitType::Turret: return _turrets.Show(unitInfoData.Id);
    case UnitType::BattleSkill: return _battleSkills.Show(unitInfoData.Id);
    }
    // Reached only by a value outside the three kinds, as each case returns.
    Fail("Can't show UnitInfoWindow for UnitType: {0}", unitInfoData.UnitType);
}

} // namespace meta
