/*
 * Gives callers one interface over an animated figure, whichever way it is drawn. The base class
 * forwards asset, colour, scale and timing calls to the figure or its object and keeps nothing but
 * a cached reference. The two variants differ in what the animation name stands for and in how
 * they clear.
 */
#pragma once

#include "engine/animation/Figure.h"
#include "framework/Prelude.h"

namespace battle {

/// Drives the figure on its object without the caller knowing whether it is drawn in the world or on the interface.
class SkeletonWrapper : public Component {
public:
    // Tells only whether data is assigned; Valid asks the figure itself.
    bool IsLoaded() const { return SkeletonAsset() != nullptr; }
    bool Valid() const { return Runtime().IsValid(); }
    std::shared_ptr<const engine::FigureData> SkeletonAsset() const { return Runtime().Data(); }
    void SetSkeletonAsset(std::shared_ptr<const engine::FigureData> asset) { Runtime().SetData(std::move(asset)); }
    engine::Skeleton& Skeleton() const { return Runtime().GetSkeleton(); }
    engine::AnimationState& AnimationState() const { return Runtime().State(); }

    virtual std::string AnimationName() const = 0;
    virtual void SetAnimationName(const std::string& name) = 0;
    std::string GetLastAnimationName() const { return AnimationName(); }

    void Initialize(bool overwrite) { Runtime().Initialize(overwrite); }
    void UpdateAnimationToTime(float time) { Runtime().Advance(time); }
    virtual void Clear() = 0;

    Color GetColor() const { return Runtime().GetColor(); }
    void SetColor(Color color) { Runtime().SetColor(color); }
    float Alpha() const { return GetColor().A; }
    void SetAlpha(float value) { SetColor(GetColor().WithAlpha(value)); }
    // Hiding works through alpha, so the object stays active. A figure at alpha 0.5 that is hidden
    // and shown again comes back at 1.
    void SetVisible(bool value) { SetAlpha(value ? 1 : 0); }

    bool Loop() const { return Runtime().Loop; }
    // Set this before the name on a world figure: its SetAnimationName reads the flag when it
    // starts the clip.
    void SetLoop(bool value) { Runtime().Loop = value; }
    bool UnscaledTime() const { return Runtime().UnscaledTime; }
    void SetUnscaledTime(bool value) { Runtime().UnscaledTime = value; }
    float TimeScale() const { return Runtime().TimeScale; }
    void SetTimeScale(float value) { Runtime().TimeScale = value; }
    // Reports x alone, which describes the whole scale only while it is uniform.
    float LocalScale() const { return Object().LocalScale().x; }
    void SetLocalScale(float value) { Object().SetLocalScale(Vector3(value)); }

protected:
    engine::Figure& Runtime() const;

private:
    // Mutable because the const Runtime fills it on first use.
    mutable Ref<engine::Figure> _runtime;
};

/// Its animation name is the clip that plays now.
class WorldSkeletonWrapper final : public SkeletonWrapper {
public:
    std::string AnimationName() const override;
    void SetAnimationName(const std::string& name) override;
    void Clear() override;
};

/// Its animation name is the clip that the figure starts with.
class UiSkeletonWrapper final : public SkeletonWrapper {
public:
    std::string AnimationName() const override { return Runtime().StartingAnimation; }
    // Only stores the name, even an empty one; unlike the world variant it neither initializes nor
    // clears the figure.
    void SetAnimationName(const std::string& name) override { Runtime().StartingAnimation = name; }
    void Clear() override { Runtime().Clear(); }
};

} // namespace battle
