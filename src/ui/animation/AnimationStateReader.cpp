/*
 * Relays an animator's state changes to reader components, which it looks up at the first change
 * and keeps for later ones.
 */
#include "ui/animation/AnimationStateReader.h"

#include "engine/animation/Animator.h"

namespace ui {

REGISTER_COMPONENT(AnimationStateReader)

void AnimationStateReader::OnAwake() {
    Animator& animator = Object().RequireComponent<Animator>();
    Listen(animator.StateEntered, [this](const std::string& state, float eventTime) {
        Tell([&](IAnimationStateReader& reader) { reader.EnteredState(state, eventTime); });
    });
    Listen(animator.StateExited, [this](const std::string& state) {
        Tell([&](IAnimationStateReader& reader) { reader.ExitedState(state); });
    });
}

void AnimationStateReader::Tell(const std::function<void(IAnimationStateReader&)>& tell) {
    // An empty search leaves the list empty, so the next change searches again; once readers are
    // found, one added later is not noticed.
    if (_stateReaders.empty()) {
        const auto found = Object().GetComponentsInChildren<IAnimationStateReader>();
        _stateReaders.assign(found.rbegin(), found.rend());
    }
    for (const Ref<IAnimationStateReader>& reader : _stateReaders) {
        if (reader)
            tell(*reader);
    }
}

} // namespace ui
