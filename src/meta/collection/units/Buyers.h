#pragma once

#include "data/resources/ResourceData.h"
#include "data/resources/ResourceService.h"

namespace battle {
class BattleSkillsConfig;
class TurretsConfig;
} // namespace battle

namespace ui {
class IInsufficientResourceService;
}

namespace meta {

class ChampionsConfig;

/// Pays for levels, and tells the player what is missing when they cannot be paid for.
class BuyerBase {
public:
    virtual ~BuyerBase() = default;

    bool CanBuyOrUpgrade(data::ResourceType resourceType, int amount) const;
    /// Whether every one of the price tables goes as far as that level.
    static bool PossibleToBuy(const std::vector<data::ResourceData>& prices, int level);

protected:
    BuyerBase(data::ResourceService& resources, ui::IInsufficientResourceService& insufficientResources)
        : _resources(resources), _insufficientResources(insufficientResources) {}

    /// Spends all the prices of that level, or nothing.
    bool TrySpendResourcesWithWindow(const std::vector<data::ResourceData>& prices, int level,
                                     services::SaveReason reason, const Action& onDone,
                                     const data::ResourceService::NotEnoughCallback& onNotEnough);
    /// In the window that leads to the bank, or else in a floating text at `anchor`.
    void ShowNotEnoughResource(bool canShowWindow, SceneObject& anchor, data::ResourceType resourceType, int amount);

    data::ResourceService& _resources;

private:
    ui::IInsufficientResourceService& _insufficientResources;
};

/// Sells the levels of one kind of unit for gold. `level` is the unit's present one: 0 while it is not owned.
class UnitBuyer : public BuyerBase {
public:
    int GetUpgradeCost(int id, int level) const;
    bool CanBuyOrUpgrade(int id, int level) const;
    /// `onDone` is what raises the level; the save that the payment asks for covers it.
    bool TryBuyOrUpgrade(int id, int level, const Action& onDone, bool canShowWindow, SceneObject& flyTextAnchor);

protected:
    using BuyerBase::BuyerBase;

private:
    virtual const data::PartLinearData& CostTable(int id) const = 0;
};

class ChampionBuyer final : public UnitBuyer {
public:
    INJECT(ChampionBuyer(ChampionsConfig& champions, data::ResourceService& resources,
                         ui::IInsufficientResourceService& insufficientResources))
        : UnitBuyer(resources, insufficientResources), _champions(champions) {}

private:
    const data::PartLinearData& CostTable(int id) const override;

    ChampionsConfig& _champions;
};

class BattleSkillBuyer final : public UnitBuyer {
public:
    INJECT(BattleSkillBuyer(battle::BattleSkillsConfig& skills, data::ResourceService& resources,
                            ui::IInsufficientResourceService& insufficientResources))
        : UnitBuyer(resources, insufficientResources), _skills(skills) {}

private:
    const data::PartLinearData& CostTable(int id) const override;

    battle::BattleSkillsConfig& _skills;
};

class TurretBuyer final : public UnitBuyer {
public:
    INJECT(TurretBuyer(battle::TurretsConfig& turrets, data::ResourceService& resources,
                       ui::IInsufficientResourceService& insufficientResources))
        : UnitBuyer(resources, insufficientResources), _turrets(turrets) {}

private:
    const data::PartLinearData& CostTable(int id) const override;

    battle::TurretsConfig& _turrets;
};

} // namespace meta
