#pragma once

#include "data/resources/ResourceService.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {

/// The real game, from the prepared save in which every feature is open.
class MidGameTest : public GameTest {
protected:
    /// Starts with that JSON merged into the save, and closes the pop-ups.
    void BootWith(std::string_view patch = {}) {
        StoreProgress(playtest::PreparedSave("mid-game", patch));
        Boot();
        Home();
    }

    void Home() { playtest::ReachMainWindow(ThePlayer); }
    void Until(const std::string& window) { playtest::WaitForWindow(ThePlayer, window, 10); }
    static int Amount(data::ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }
};

} // namespace tests
