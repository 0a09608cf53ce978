#pragma once

namespace app {

/// Opens the cheats window. It does nothing outside debug runs.
class ICheatsWindowService {
public:
    virtual ~ICheatsWindowService() = default;
    virtual void Show() = 0;
};

} // namespace app
