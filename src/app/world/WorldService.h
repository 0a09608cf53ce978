#pragma once

#include "app/world/WorldType.h"
#include "framework/Prelude.h"

namespace app {

class WorldAnimator;

/// Knows whether the menu shows the castle or the city, and changes between them behind clouds.
class WorldService final : public Tracked {
public:
    INJECT(WorldService(WorldAnimator& worldAnimator));

    void Initialize() { _currentWorldType = WorldType::Castle; }
    WorldType CurrentWorldType() const { return _currentWorldType; }
    /// Ends with the transition. It plays even for the world that is already shown.
    Task<> ChangeWorld(WorldType worldType, bool changeAfterAnimation);

    Event<WorldType> OnWorldChange;

private:
    void SetWorld(WorldType worldType);

    Ref<WorldAnimator> _worldAnimator;
    WorldType _currentWorldType = WorldType::Castle;
};

} // namespace app
