#pragma once

namespace app {

/// Opens the settings window.
class ISettingsWindowService {
public:
    virtual ~ISettingsWindowService() = default;
    virtual void Show() = 0;
};

} // namespace app
