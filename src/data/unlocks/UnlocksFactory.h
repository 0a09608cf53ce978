#pragma once

#include "data/unlocks/IUnlock.h"
#include "framework/Prelude.h"

namespace framework {
class ITimeService;
}

namespace services {
class IAdsService;
class ISaveLoadService;
} // namespace services

namespace data {

/// Makes unlock conditions from their texts: "MinBattleLevel:5", or several joined by "&" (or ","), "|" and
/// parentheses. An empty text is always open.
class UnlocksFactory {
public:
    INJECT(UnlocksFactory(services::ISaveLoadService& saves, ITimeService& time, services::IAdsService& ads));

    /// Chooses the factory behind `ParseUnlock`.
    static void SetInstance(UnlocksFactory& factory);
    static UnlockPtr ParseUnlock(std::string_view text);

private:
    UnlockPtr CreateUnlock(std::string_view text) const;
    UnlockPtr CreateComposite(std::string_view text) const;

    services::ISaveLoadService& _saves;
    ITimeService& _time;
    services::IAdsService& _ads;
};

} // namespace data
