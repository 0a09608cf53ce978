#pragma once

#include "framework/Prelude.h"

namespace framework {
class IGameStateMachine;
}

namespace battle {

class TestLevelsConfig;

/// Starts scripted test battles for the development tools.
class LevelTestDebugger final : public Component {
public:
    static void Construct(IGameStateMachine& states, TestLevelsConfig& testLevels);

    /// Ends when the battle has been asked for. The speed is kept between 1 and 16.
    Task<> DebugLevel(int testId, float speed);
    void EndDebugLevel() { IsDebugLevel = false; }

    bool IsDebugLevel = false;
    int CurrentTestId = 0;
};

} // namespace battle
