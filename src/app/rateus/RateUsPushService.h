#pragma once

#include "framework/time/ITimeService.h"
#include "ui/popups/PushWindowQueue.h"

namespace services {
class ISaveLoadService;
}

namespace app {

class IRateUsWindowService;

/// Offers the rating window at most once a day, until the player has rated or has closed it twice.
class RateUsPushService final : public Owner {
public:
    INJECT(RateUsPushService(services::ISaveLoadService& saves, IRateUsWindowService& window, ITimeService& time))
        : _saves(saves), _window(window), _time(time) {}

    ui::PushWindowDto CreatePushWindowDto();

private:
    bool NeedPushWindow();
    Task<> ShowPushWindow();

    services::ISaveLoadService& _saves;
    IRateUsWindowService& _window;
    ITimeService& _time;
};

} // namespace app
