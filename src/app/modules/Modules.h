#pragma once

#include "framework/di/ModuleInitializer.h"

// Each of these is defined in the source file of its own name.

namespace app {

/// What must exist before the main scene is loaded.
class CoreModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;

private:
    void RegisterAdsServices();
    void RegisterRewardServices();
    void RegisterLocalizationServices();
    void RegisterLoadingServices();
    void RegisterInfoPush();
    void RegisterAudioServices();
    void RegisterInputServices();
    void RegisterSaveLoadServices();
    void RegisterSceneManagementServices();
    void RegisterSystemServices();
    void RegisterAnalyzers();
};

/// Buying lots.
class PurchaseModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The main scene, the menu and its windows, and the game between battles.
class MainModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;

private:
    void RegisterSceneServices();
    void RegisterUiServices();
    void RegisterEffectServices();
    void RegisterWindowServices();
    void RegisterGameServices();
    void RegisterQuestsServices();
    void RegisterCheatServices();
};

/// The battle's state machine, services, factories and interface.
class BattleModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The city.
class CityModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The stats of units.
class MonsterModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The squad.
class SquadModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The cards and information windows of units.
class UnitsInfoModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The reward for an advert after a lost battle.
class RewardForAdsModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The bestiary.
class EnemyInfoModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The window that presents a new unit.
class NewUnitModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// Fast raids.
class FastRaidResultModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The windows of rune stones.
class RuneStonesModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// A new player's daily rewards.
class CustomDailyRewardModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The cards and result window of real battles.
class BattleReleaseModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

/// The cards and report of test levels.
class BattleDebugModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

} // namespace app
