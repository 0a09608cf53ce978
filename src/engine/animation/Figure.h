#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A cut-out figure standing on its object: upright in the world, or on the canvas under a rectangle, where a unit
/// is 100 design pixels. It plays its own clips through `State`, unless an animator above it poses it.
class Figure final : public Renderer, public IClipPlayer {
public:
    void Draw(Painter& painter) const override;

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

    float ClipDuration(const std::string& clip) override;
    std::vector<AnimationEvent> ClipEvents(const std::string& clip) override;
    void PoseClip(const std::string& clip, float seconds, float weight) override;

    std::string StartingAnimation = "idle";
    bool Loop = true;
    bool UnscaledTime = false;
    float TimeScale = 1;

private:
    void OnAwake() override;
    void OnUpdate() override;

    const FigureClip& ClipNamed(const std::string& name);

    std::string _figure;
    bool _flipX = false;
    std::shared_ptr<const FigureData> _data;
    std::optional<Skeleton> _skeleton;
    std::shared_ptr<AnimationState> _state;

    FIELDS_WITH_BASE(Renderer, _figure, _flipX, StartingAnimation, Loop, UnscaledTime, TimeScale)
};

} // namespace engine
