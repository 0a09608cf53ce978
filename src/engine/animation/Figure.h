#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

/// A cut-out figure standing on its object: upright in the world, or on the canvas under a rectangle.
/// It plays its own clips through `State`, unless an animator poses it with `ShowClip`.
class Figure final : public Component {
public:
    /// Null when it has none. A change shows after the next `Initialize` that overwrites.
    std::shared_ptr<const FigureData> Data();
    void SetData(std::shared_ptr<const FigureData> data);
    /// Shows the figure of that name below "Figures/".
    void Load(const std::string& name);

    /// Builds the skeleton and starts the starting clip; once built, only when `overwrite` is set.
    void Initialize(bool overwrite);
    /// Drops the skeleton, so that nothing is drawn.
    void Clear();
    bool IsValid() const { return _skeleton.has_value(); }

    // Both throw unless it is valid.
    Skeleton& GetSkeleton();
    AnimationState& State();

    /// The clip that its state plays, or empty.
    std::string CurrentAnimation() const;
    void Advance(float seconds);

    /// Stops its own clip and blends the pose toward another, at a fraction of that clip's length.
    void ShowClip(std::string_view name, float fraction, float weight = 1);

    std::string StartingAnimation = "idle";
    bool Loop = true;
    bool UnscaledTime = false;
    float TimeScale = 1;
    Color Tint;
    /// Light added to the figure; black adds none.
    Color Flash = Color::Black();

private:
    void OnAwake() override;
    void OnUpdate() override;

    std::string _figure;
    std::shared_ptr<const FigureData> _data;
    std::optional<Skeleton> _skeleton;
    std::shared_ptr<AnimationState> _state;

    FIELDS(_figure, StartingAnimation, Loop, UnscaledTime, TimeScale, Tint)
};

} // namespace engine
