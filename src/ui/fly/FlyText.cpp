#include "ui/fly/FlyText.h"

#include "engine/render/Screen.h"

namespace ui {
namespace {

/// How far inside the edge of a window's panel a notice keeps, in the panel's own units: clear of its frame.
constexpr float PanelMargin = 48;

/// How far inside the screen's edges a notice keeps, in design pixels: enough for it to show whole, rounded corners
/// and all, also while it swells in.
constexpr float ScreenMargin = 32;

/// Where a notice may be: on the screen and, when it is shown in a window, on that window's panel.
Rect RoomFor(const SceneObject& text) {
    const Vector2 margin(ScreenMargin * Screen::Scale());
    Rect room{margin, Screen::Size() - margin};
    for (const SceneObject* object = text.Parent(); object; object = object->Parent()) {
        if (object->Name() != "Panel" || !object->IsRect() || object->Size().x <= 0)
            continue;
        const Rect panel = object->WorldRect();
        const float margin = PanelMargin * panel.Size().x / object->Size().x;
        room.Min.x = std::max(room.Min.x, panel.Min.x + margin);
        room.Max.x = std::min(room.Max.x, panel.Max.x - margin);
        break;
    }
    return room;
}

} // namespace

REGISTER_COMPONENT(FlyText)
REGISTER_COMPONENT(BattleFlyText)

void FlyText::SetParent(SceneObject* parent, const Camera& camera) {
    // Away from any canvas, the text's own canvas covers the screen, and a parent in the world would only distort it.
    Object().SetParent(parent && parent->IsRect() ? parent : nullptr, false);
    // Being enabled again makes that canvas fit its new place at once.
    SetActive(false);
    SetActive(true);
    if (!parent)
        Container->SetPosition(Vector3(Screen::Size() / 2.0f, 0));
    else if (parent->IsRect())
        Container->SetPosition(parent->Position());
    else
        SetWorldPosition(parent->Position(), camera);
}

void FlyText::SetWorldPosition(Vector3 point, const Camera& camera) {
    Container->SetPosition(Vector3(Vector2(camera.WorldToScreenPoint(point)), 0));
}

void FlyText::SetShift(std::optional<Vector3> shift) {
    Container->SetLocalPosition(Container->LocalPosition() + shift.value_or(Vector3(0, 70, 0)));
}

void FlyText::SetBgActive(bool isActive) {
    if (Bg)
        Bg->SetEnabled(isActive);
}

void FlyText::SetSortingOrder(int order) {
    Canvas->SetOverrideSorting(true);
    Canvas->SetSortingOrder(order);
}

void FlyText::KeepInside() {
    RebuildLayout(*Container);
    const Rect room = RoomFor(Object());
    Rect bounds = Container->WorldRect();
    const float roomWidth = room.Size().x;
    if (roomWidth > 0 && bounds.Size().x > roomWidth) {
        Container->SetLocalScale(Container->LocalScale() * (roomWidth / bounds.Size().x));
        bounds = Container->WorldRect();
    }
    // It rises by its flight as it fades, so it starts low enough to end on the screen.
    const float width = Container->Size().x * Container->LocalScale().x;
    const float rise = std::max(LocalOffset.y, 0.0f) * (width > 0 ? bounds.Size().x / width : 1);
    const Vector2 shift(std::max(room.Min.x - bounds.Min.x, 0.0f) - std::max(bounds.Max.x - room.Max.x, 0.0f),
                        std::max(room.Min.y - bounds.Min.y, 0.0f) - std::max(bounds.Max.y + rise - room.Max.y, 0.0f));
    Container->SetPosition(Container->Position() + Vector3(shift, 0));
}

void FlyText::StartFly(std::optional<float> time, bool isUnscaled, Action onEnd) {
    _tweener.Complete();
    const auto show = [this, start = Container->LocalPosition(), scale = Container->LocalScale()](float progress) {
        CanvasGroup->SetAlpha(AlphaCurve.Evaluate(progress));
        Container->SetLocalScale(scale * ScaleCurve.Evaluate(progress));
        Container->SetLocalPosition(start + LocalOffset * math::Clamp01(MoveCurve.Evaluate(progress)));
    };
    CanvasGroup->SetAlpha(0);
    _tweener = Tween::Progress(*this, time.value_or(DefaultAnimationTime), show);
    _tweener.SetEase(Ease::Linear).SetUnscaled(isUnscaled).OnComplete(std::move(onEnd));
}

void FlyText::Interrupt() {
    _tweener.Complete();
    SetActive(false);
}

} // namespace ui
