#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace ui {

/// A short text that floats up and fades.
class FlyText : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Gui/FlyText"};

    void SetActive(bool isActive) { Object().SetActive(isActive); }
    void SetText(std::string text) { TextLabel->SetText(std::move(text)); }
    void SetColor(std::optional<Color> color) { TextLabel->SetColor(color.value_or(Color::White())); }
    /// Also moves it over the parent, as the camera sees one that is in the world.
    void SetParent(SceneObject* parent, const Camera& camera);
    void SetWorldPosition(Vector3 point, const Camera& camera);
    void SetFlyOffset(std::optional<Vector3> offset) { LocalOffset = offset.value_or(Vector3(0, 50, 0)); }
    void SetShift(std::optional<Vector3> shift);
    void SetScale(float scale) { Container->SetLocalScale(Vector3(scale)); }
    void SetBgActive(bool isActive);
    void SetSortingOrder(int order);
    /// Moves it, and shrinks it if need be, until all of it stays clear of the screen's edges, also at the top of its
    /// flight, and on the panel of the window it is shown in.
    void KeepInside();

    void StartFly(std::optional<float> time, bool isUnscaled, Action onEnd);
    /// Ends the flight now, with its end action.
    void Interrupt();
    /// Ends the flight now, without its end action.
    void Stop() { _tweener.Kill(); }

    Ref<SceneObject> Container;
    OptionalRef<engine::Canvas> Canvas;
    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<Label> TextLabel;
    OptionalRef<Image> Bg;
    float DefaultAnimationTime = 4;
    Vector3 LocalOffset{0, 50, 0};
    Curve AlphaCurve = Curve::Linear(0, 0, 1, 1);
    Curve MoveCurve = Curve::Linear(0, 0, 1, 1);
    Curve ScaleCurve = Curve::Linear(0, 0.9f, 1, 1);

private:
    Tween _tweener;

    FIELDS(Container, Canvas, CanvasGroup, TextLabel, Bg, DefaultAnimationTime, LocalOffset, AlphaCurve, MoveCurve,
           ScaleCurve)
};

/// A damage number: a lighter tree with a pool of its own.
class BattleFlyText final : public FlyText {
public:
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Gui/BattleFlyText"};
};

} // namespace ui
