/*
 * Draws a cut-out figure part by part and drives its pose. `Initialize` builds a skeleton and an
 * animation state from shared figure data; each update advances the state, which applies its pose
 * to the skeleton, and `Draw` reads one placement per part from there. `PoseClip` is the other way
 * in: it clears the state and applies a clip to the skeleton directly. Skeleton and state are made
 * and dropped together.
 */
#include "engine/animation/Figure.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Figure)

void Figure::Draw(Painter& painter) const {
    if (!_skeleton)
        return;
    constexpr float DesignPixelsPerUnit = 100;
    const Plane stage = Object().IsRect() ? painter.View().PlaneOf(Object()).Nested({}, Vector2(DesignPixelsPerUnit))
                                          : painter.View().Facing(Object());
    const Plane feet = stage.Nested({}, {_flipX ? -1 : 1, 1});
    const Paint paint = CurrentPaint();

    const std::vector<FigurePart>& parts = _skeleton->Data().Parts;
    for (size_t index = 0; index < parts.size(); ++index) {
        const FigurePart& part = parts[index];
        if (!part.Sprite)
            continue;
        const PartPlacement placed = _skeleton->Place(index);
        // `feet` maps points, so its origin is taken off again to turn the mapped axis ends into
        // directions.
        const Plane plane{feet(placed.Center), feet(placed.Right) - feet.Origin, feet(placed.Up) - feet.Origin};
        // Half the size in units: 200 pixels at 100 pixels per unit reach 1 unit to either side of
        // the centre.
        const Vector2 half = part.Sprite.Size() / (2 * part.Sprite.Data().PixelsPerUnit);
        Paint partPaint = paint;
        partPaint.Tint.A *= placed.Alpha;
        if (!part.Flashes)
            partPaint.Added = Color::Clear();
        painter.DrawSprite(part.Sprite, plane, {-half, half}, partPaint);
    }
}

std::shared_ptr<const FigureData> Figure::Data() {
    if (!_data && !_figure.empty())
        _data = FigureData::Load(_figure);
    return _data;
}

void Figure::SetData(std::shared_ptr<const FigureData> data) {
    // With the name kept, setting null would make `Data` load the named figure again.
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
    // Comes before the data check, so that overwriting with no data leaves no old figure on show.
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
    // A handler may also have cleared the figure, and then there is no skeleton to pose. After a
    // rebuild, the new state poses the new skeleton.
    if (_state)
        _state->Apply(*_skeleton);
}

float Figure::ClipDuration(const std::string& clip) {
    return ClipNamed(clip).Duration;
}

std::vector<AnimationEvent> Figure::ClipEvents(const std::string& clip) {
    return ClipNamed(clip).Events;
}

void Figure::PoseClip(const std::string& clip, float seconds, float weight) {
    // This throws when there is no figure, so the state and skeleton used below exist.
    const FigureClip& shown = ClipNamed(clip);
    _state->Clear();
    _skeleton->Apply(shown, seconds, weight);
}

const FigureClip& Figure::ClipNamed(const std::string& name) {
    // Callers may ask for a clip before `OnAwake` has run.
    Initialize(false);
    return GetSkeleton().Data().Clip(name);
}

void Figure::OnAwake() {
    Initialize(false);
}

void Figure::OnUpdate() {
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace engine
