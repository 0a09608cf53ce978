/*
 * Turns a test id into a running battle: it looks up the level, sets the game speed, loads the
 * debug module and enters the battle state with both ids.
 */
#include "battle/session/testing/LevelTestDebugger.h"

#include "app/environments/BattleEnvironments.h"
#include "battle/session/states/BattleStates.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "framework/states/GameStateMachine.h"

namespace battle {

REGISTER_COMPONENT(LevelTestDebugger)

void LevelTestDebugger::Construct(IGameStateMachine& states, TestLevelsConfig& testLevels) {
    // Construct is static and has no fields to fill, so the services are kept here for DebugLevel
    // to fetch.
    Hooks::Set(states);
    Hooks::Set(testLevels);
}

Task<> LevelTestDebugger::DebugLevel(int testId, float speed) {
    CurrentTestId = testId;
    const int level = Hooks::Get<TestLevelsConfig>()[testId].BattleLevel;
    IsDebugLevel = true;

    Time::SetTimeScale(std::clamp(speed, 1.0f, Time::MaxTimeScale));
    // Awaited, so that the battle is not entered before the module has loaded.
    co_await app::TdBattleEnvironmentSwitcher::LoadDebugModule();
    Hooks::Get<IGameStateMachine>().Enter<EnterBattleState>(ToEnterBattleParams(level, testId));
}

} // namespace battle
