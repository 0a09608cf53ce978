#pragma once

#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/info/UnitInfoWindow.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class ResourceService;
}

namespace services {
class ISaveLoadService;
}

namespace ui {
class IInsufficientResourceService;
}

namespace meta {

class BattleSkillBuyer;
class BattleSkillService;
class ChampionBuyer;
class ChampionService;
class CharacteristicsService;
class IBankWindowService;
class IRarityUpgradeWindowService;
class QuestTaskTracker;
class TurretBuyer;
class UnitBuyer;
class UnitInfoDataService;

/// The services that the info presenter of every kind of unit works with.
struct InfoWindowServices {
    INJECT(InfoWindowServices(CharacteristicsService& characteristics, UnitInfoDataService& units,
                              IRarityUpgradeWindowService& rarityUpgradeWindow,
                              ui::IInsufficientResourceService& insufficientResources, IBankWindowService& bank,
                              ui::WindowManager& windows, data::ResourceService& resources,
                              services::ISaveLoadService& saves))
        : Characteristics(characteristics),
          Units(units),
          RarityUpgradeWindow(rarityUpgradeWindow),
          InsufficientResources(insufficientResources),
          Bank(bank),
          Windows(windows),
          Resources(resources),
          Saves(saves) {}

    CharacteristicsService& Characteristics;
    UnitInfoDataService& Units;
    IRarityUpgradeWindowService& RarityUpgradeWindow;
    ui::IInsufficientResourceService& InsufficientResources;
    IBankWindowService& Bank;
    ui::WindowManager& Windows;
    data::ResourceService& Resources;
    services::ISaveLoadService& Saves;
};

/// Drives the info window for one kind of unit, whose levels are bought with gold.
class BaseInfoWindowPresenter : public ui::BasePresenter<UnitInfoWindow>, public IUnitInfoWindowEventReceiver {
public:
    void Show(int unitId);

    void OnCloseClicked() override { Launch(Window().Hide()); }
    void TryLevelUp() override;
    /// The player may be back from the bank with more gold or souls.
    void OnWindowFocusing() override { UpdateData(); }

protected:
    /// `entityPrefix` is what analytics put before a unit's id.
    BaseInfoWindowPresenter(UnitType unitType, std::string entityPrefix, UnitBuyer& buyer, InfoWindowServices& services)
        : _services(services), _buyer(buyer), _entityPrefix(std::move(entityPrefix)), _unit{.UnitType = unitType} {}

    const UnitInfoData& Unit() const { return _unit; }
    std::string EntityName() const { return _entityPrefix + std::to_string(_unit.Id); }
    /// Over some windows the player must not be led on to the bank.
    bool IsShopBlocked() const;
    void UpdateData();
    /// Refreshes the window with a flourish.
    void ShowUpgrade();

    InfoWindowServices& _services;
    UnitBuyer& _buyer;

private:
    void OnWindowLoaded(UnitInfoWindow&) override {}
    /// Sets up the buttons other than the level-up one.
    virtual void UpdateDataInner() = 0;
    /// Raises the saved level by one.
    virtual void LevelUpInner() = 0;
    /// Runs once the level-up has been reported to analytics.
    virtual void OnLeveledUp() {}

    std::string _entityPrefix;
    UnitInfoData _unit;
};

/// For the kinds of unit that are found in the bank and promoted with souls.
class PromotableInfoWindowPresenter : public BaseInfoWindowPresenter {
public:
    void TryGoToShop() override;
    void TryPromote() override;

    Event<> OnPromoted;

protected:
    using BaseInfoWindowPresenter::BaseInfoWindowPresenter;

    /// `kindName` is for the save's log line.
    void SavePromotion(std::string_view kindName, UnitRarity rarity);

private:
    void UpdateDataInner() override;
    virtual void PromoteInner(int soulsCost) = 0;
    void ShowLackOfSouls(int lack);
};

class ChampionInfoWindowPresenter final : public PromotableInfoWindowPresenter {
public:
    INJECT(ChampionInfoWindowPresenter(InfoWindowServices& services, ChampionBuyer& buyer, ChampionService& champions,
                                       QuestTaskTracker& questTracker));

private:
    void LevelUpInner() override;
    void OnLeveledUp() override;
    void PromoteInner(int soulsCost) override;

    ChampionService& _champions;
    QuestTaskTracker& _questTracker;
};

class BattleSkillInfoWindowPresenter final : public PromotableInfoWindowPresenter {
public:
    INJECT(BattleSkillInfoWindowPresenter(InfoWindowServices& services, BattleSkillBuyer& buyer,
                                          BattleSkillService& skills));

private:
    void LevelUpInner() override;
    void PromoteInner(int soulsCost) override;

    BattleSkillService& _skills;
};

/// A turret is bought with gold right in its window, and is never promoted.
class TurretInfoWindowPresenter final : public BaseInfoWindowPresenter {
public:
    INJECT(TurretInfoWindowPresenter(InfoWindowServices& services, TurretBuyer& buyer));

    void TryGoToShop() override;
    void TryPromote() override {}

private:
    void UpdateDataInner() override;
    void LevelUpInner() override;
};

class UnitInfoWindowService final : public Owner, public IUnitInfoWindowService {
public:
    INJECT(UnitInfoWindowService(ChampionInfoWindowPresenter& champions, TurretInfoWindowPresenter& turrets,
                                 BattleSkillInfoWindowPresenter& battleSkills));

    void Show(const UnitInfoData& unitInfoData) override;

private:
    ChampionInfoWindowPresenter& _champions;
    TurretInfoWindowPresenter& _turrets;
    BattleSkillInfoWindowPresenter& _battleSkills;
};

} // namespace meta
