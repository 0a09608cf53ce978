#pragma once

#include "app/world/WorldType.h"
#include "ui/animation/AnimatorWrapper.h"

namespace app {

/// The clouds that part over the castle or the city.
class WorldAnimator final : public ui::AnimatorWrapper {
public:
    /// A transition that is overtaken by another ends together with that one.
    Task<> AnimateWorldChange(WorldType worldType);
    bool IsAnimating() const { return _cts.has_value(); }

private:
    Task<> PlayTransition(std::string state);

    std::optional<CancellationSource> _cts;
};

} // namespace app
