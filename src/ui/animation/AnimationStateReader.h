#pragma once

#include "framework/Prelude.h"

namespace ui {

/// A component that wants to know which state its animator is in.
class IAnimationStateReader {
public:
    virtual ~IAnimationStateReader() = default;
    /// `eventTime` is the time of the state's first event, or 0.
    virtual void EnteredState(const std::string& state, float eventTime) = 0;
    virtual void ExitedState(const std::string& state) = 0;
};

/// Passes the state changes of the animator on its object to the readers on and below that object.
class AnimationStateReader final : public Component {
private:
    void OnAwake() override;
    void Tell(const std::function<void(IAnimationStateReader&)>& tell);

    std::vector<Ref<IAnimationStateReader>> _stateReaders;
};

} // namespace ui
