#pragma once

#include "data/resources/ResourceType.h"
#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
}

namespace data {

class CommonConstantsConfig;

/// Keeps the stored caps of resources in line with the tables. That of battle energy grows with the battle level.
class MaxResourceService {
public:
    INJECT(MaxResourceService(CommonConstantsConfig& constants, services::ISaveLoadService& saves))
        : _constants(constants), _saves(saves) {}

    std::optional<int> TryGetMax(ResourceType type) const;
    void InitResourceMaxes();
    void UpdateMaxFor(ResourceType type);

private:
    int GetActualMax(ResourceType type) const;
    /// True when the stored cap changed.
    bool TryUpdateMax(ResourceType type);

    CommonConstantsConfig& _constants;
    services::ISaveLoadService& _saves;
};

} // namespace data
