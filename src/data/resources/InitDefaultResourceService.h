#pragma once

#include "framework/time/ITimeService.h"

namespace services {
class ISaveLoadService;
}

namespace data {

class CommonConstantsConfig;

/// Gives each resource that the progress does not know yet its starting amount.
class InitDefaultResourceService {
public:
    INJECT(InitDefaultResourceService(CommonConstantsConfig& constants, ITimeService& time,
                                      services::ISaveLoadService& saves))
        : _constants(constants), _time(time), _saves(saves) {}

    void InitDefaultResources();

private:
    CommonConstantsConfig& _constants;
    ITimeService& _time;
    services::ISaveLoadService& _saves;
};

} // namespace data
