#include "engine/animation/Figure.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Figure)

std::shared_ptr<const FigureData> Figure::Data() {
    if (!_data && !_figure.empty())
        _data = FigureData::Load(_figure);
    return _data;
}

void Figure::SetData(std::shared_ptr<const FigureData> data) {
    _figure.clear();
    _data = std::move(data);
}

void Figure::Load(const std::string& name) {
    SetData(FigureData::Load(name));
    Initialize(true);
}

void Figure::Initialize(bool overwrite) {
    if (IsValid() && !overwrite)
        return;
    Clear();
    if (!Data())
        return;
    _skeleton.emplace(_data);
    _state = std::make_shared<AnimationState>(_data);
    if (!StartingAnimation.empty())
        _state->SetAnimation(StartingAnimation, Loop);
}

void Figure::Clear() {
    _skeleton.reset();
    _state.reset();
}

Skeleton& Figure::GetSkeleton() {
    if (!_skeleton)
        Fail("'{0}' has no figure", Object().Path());
    return *_skeleton;
}

AnimationState& Figure::State() {
    if (!_state)
        Fail("'{0}' has no figure", Object().Path());
    return *_state;
}

std::string Figure::CurrentAnimation() const {
    return _state && _state->Current() ? _state->Current()->Animation->Name : std::string();
}

void Figure::Advance(float seconds) {
    // A handler of the clip's events may rebuild the figure.
    const std::shared_ptr<AnimationState> state = _state;
    if (!state)
        return;
    state->Update(seconds * TimeScale);
    if (_state)
        _state->Apply(*_skeleton);
}

void Figure::ShowClip(std::string_view name, float fraction, float weight) {
    Initialize(false);
    State().Clear();
    const FigureClip& clip = _skeleton->Data().Clip(name);
    _skeleton->Apply(clip, fraction * clip.Duration, weight);
}

void Figure::OnAwake() {
    Initialize(false);
}

void Figure::OnUpdate() {
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace engine
