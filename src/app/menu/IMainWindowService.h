#pragma once

namespace app {

/// Opens the main menu.
class IMainWindowService {
public:
    virtual ~IMainWindowService() = default;

    virtual void Show() = 0;
    /// Also celebrates the new stars of a battle that was won.
    virtual void ShowAfterBattle() = 0;
};

} // namespace app
