#pragma once

#include "engine/canvas/Label.h"
#include "engine/input/Input.h"

#include <string>
#include <vector>

namespace playtest {

/// Looks at the screen of the running engine and works it with real input events, running frames as it goes.
/// A target is an object's name, its path (whose steps may skip levels: "ShopWindow/BuyButton") or a visible text.
/// Among several matches the one on top wins; "Name[2]" asks for the third of them. Failures throw.
class Player {
public:
    struct Spot {
        engine::SceneObject* Object = nullptr;
        engine::Vector2 Point;
    };

    static constexpr float FrameSeconds = 0.02f;

    /// `afterFrame` may throw to stop whatever is being done.
    explicit Player(engine::Action afterFrame = {}) : _afterFrame(std::move(afterFrame)) {}

    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// False when `seconds` pass first.
    bool TryWaitUntil(const std::function<bool()>& condition, float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = 120);

    /// Scrolls the target into view and taps it. It has a few seconds to appear, to come out from under others and
    /// to be let through by the input blockers; a button that stays blocked is tapped all the same.
    void Tap(const std::string& target);
    void Tap(engine::SceneObject& target);
    void TapAt(engine::Vector2 screenPoint);
    /// The movement is in design pixels, y up.
    void Drag(const std::string& target, engine::Vector2 movement);
    void DragFrom(engine::Vector2 screenPoint, engine::Vector2 movement);
    void Type(const std::string& text);
    void Press(engine::Key key);

    static void SaveScreenshot(const std::string& file);

    /// The active objects that the target names, in hierarchy order.
    static std::vector<engine::SceneObject*> Find(const std::string& target);
    /// A screen point at which a pointer reaches the object; none when it is covered or out of sight.
    static std::optional<engine::Vector2> PointOn(engine::SceneObject& object);
    /// The objects with a click handler that a tap can reach now.
    static std::vector<engine::SceneObject*> Tappable();
    /// The one of those with the most appeal, and where to tap it.
    static std::optional<Spot> BestTappable(const std::function<double(const engine::SceneObject&)>& appeal);
    /// The labels on the screen that have a text, whether or not something lies over them.
    static std::vector<const engine::Label*> VisibleLabels();
    static bool Sees(std::string_view text);

private:
    engine::Vector2 Reach(const std::function<std::vector<engine::SceneObject*>()>& find, const std::string& name);

    engine::Action _afterFrame;
};

} // namespace playtest
