#pragma once

#include "framework/environments/LatticeEnvironment.h"

namespace app {

/// The third stage of start-up: the main scene and the whole game between battles. Battles load on top of it.
class MainEnvironment final : public LatticeEnvironment {
public:
    EEnvironmentType EnvironmentType() const override { return EEnvironmentType::Main; }
    void OnEnvironmentComplete() override;

private:
    void FillModules() override;
    Task<> Load(ProgressNode progressNode) override;
    Task<> OnBattleEnvironmentReady();

    Task<> PrewarmPools();
    Task<> LoadMainScene();
    void InitDefaultData();
    void InitGameServices();
    void InitGameComponents();
    void InitBattlefield();
    void SetViewHooks();
    void StartAudio();
    void StartSession();
    void RegisterPushWindows();
};

} // namespace app
