/*
 * Declares the two systems that show a cast, one for its start and one for its launch. The first
 * runs in every step over casts not yet shown, while the second reacts to a cast becoming
 * `Processed`. They share no state of their own and work from the components of the cast, its
 * ability and its unit.
 */
#pragma once

#include "battle/model/Feature.h"
#include "engine/render/Material.h"

namespace data {
class IPrefabFactory;
class VfxFactory;
} // namespace data

namespace ui {
class ICameraService;
class ICameraShaker;
} // namespace ui

namespace battle {

class BattlefieldService;
class IStaticDataService;
class ScaleDataService;

/// Shows a unit starting a cast: its attack animation and its own effect.
class ApplyAbilitiesVisuals final : public IExecuteSystem {
public:
    INJECT(ApplyAbilitiesVisuals(GameContext& game, data::VfxFactory& vfx));

    void Execute() override;

private:
    // `Execute` calls this under a guard and only when both the ability and the unit exist.
    void Show(const GameEntity& cast, const GameEntity& ability, const GameEntity& producer);

    Group _casts;
    data::VfxFactory& _vfx;
};

/// Shows a cast being launched: its sound, the effect of an area, and beams.
class ApplyArmamentCastsVisuals final : public ReactiveSystem {
public:
    INJECT(ApplyArmamentCastsVisuals(GameContext& game, data::VfxFactory& vfx, ScaleDataService& scales,
                                     ui::ICameraShaker& shaker, IStaticDataService& staticData,
                                     ui::ICameraService& cameras, BattlefieldService& battlefield,
                                     data::IPrefabFactory& prefabs));

private:
    // Without a `ProducerId` a cast cannot be traced to its ability. The id alone does not prove
    // that the ability still exists, so `Execute` looks again.
    bool Filter(const GameEntity& cast) const override { return cast.HasProducerId(); }
    void Execute(const std::vector<GameEntity*>& casts) override;

    void ShowHitArea(const GameEntity& ability, GameEntity& producer);
    void ShowFullArea(const GameEntity& ability);
    void ShowBeams(const GameEntity& ability, GameEntity& producer);

    // The body is in the source file, so only code there can use it.
    template <class View>
    View& TakeBeam(const GameEntity& producer, const std::string& materialPath);

    data::VfxFactory& _vfx;
    ScaleDataService& _scales;
    ui::ICameraShaker& _shaker;
    IStaticDataService& _staticData;
    ui::ICameraService& _cameras;
    BattlefieldService& _battlefield;
    data::IPrefabFactory& _prefabs;
    // Keyed by path and filled on first use. A map's entries stay in place as others are added, so
    // references to them remain valid.
    std::map<std::string, Material> _materials;
};

} // namespace battle
