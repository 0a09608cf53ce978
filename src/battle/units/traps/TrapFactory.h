#pragma once

#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
}

namespace battle {

class GameEntity;
class IStatsFactory;

/// Builds traps, at the level and rarity of the battle skill that sets them.
class ITrapFactory {
public:
    virtual ~ITrapFactory() = default;

    /// The trap has no position yet.
    virtual GameEntity& CreateTrap(int trapId) = 0;
    virtual void SetPosition(GameEntity& trap, Vector3 position) = 0;
};

class TrapFactory final : public ITrapFactory {
public:
    static constexpr const char* TrapsFolder = "Traps/";
    static constexpr int TrapSkillId = 3;

    INJECT(TrapFactory(IStatsFactory& stats, services::ISaveLoadService& saves)) : _stats(stats), _saves(saves) {}

    GameEntity& CreateTrap(int trapId) override;
    void SetPosition(GameEntity& trap, Vector3 position) override;

private:
    IStatsFactory& _stats;
    services::ISaveLoadService& _saves;
};

} // namespace battle
