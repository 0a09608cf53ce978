#pragma once

#include "data/resources/ResourceService.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"

namespace tests {

/// The real game in its main menu, from the mid-game save.
class MenuTest : public GameTest {
protected:
    void Open(std::string_view patch = {}) {
        StoreProgress(playtest::PreparedSave("mid-game", patch));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
    }

    /// Also lets the animations of the tap end.
    void Tap(const std::string& target) {
        ThePlayer.Tap(target);
        ThePlayer.Wait(0.6f);
    }

    static bool Shows(const std::string& target) { return !playtest::Player::Find(target).empty(); }
    static int Amount(data::ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }

    static void SetAmount(data::ResourceType type, int amount) {
        Get<data::ResourceService>().AddResource(type, amount - Amount(type),
                                                 services::SaveReason::Util_ChangeResource);
    }
};

} // namespace tests
