/*
 * Finds objects on the screen of the running engine and works them through posted input events.
 * Most of what looks at the screen starts from one list of draw items, back to front, against
 * which raycasts tell what a pointer would hit. Taps and drags on a named target go through Reach,
 * which searches, scrolls and waits until it has a point; then events are posted and frames run.
 * Time passes only in RunFrames, so waiting is counted in frames, and the callback given at
 * construction can break off these loops by throwing.
 */
#include "playtest/driver/Player.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "ui/input/IInputService.h"

#include <map>

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr float Patience = 5;
constexpr int DragFrames = 10;

/// The part of the screen that the item's rectangle takes, if any.
std::optional<Rect> AreaOf(const SceneObject& object, const DrawItem& item) {
    // The rectangle is cut to the clip and the screen. If nothing is left, a minimum exceeds its
    // maximum: a box from x 900 to 1000 under a clip ending at 800 gives 900 to 800, and so no
    // area.
    const Rect bounds = item.View.PlaneOf(object).Bounds(object.LocalRect());
    const Rect area{glm::max(glm::max(bounds.Min, item.Clip.Min), Vector2()),
                    glm::min(glm::min(bounds.Max, item.Clip.Max), Screen::Size())};
    return area.Min.x <= area.Max.x && area.Min.y <= area.Max.y ? std::optional(area) : std::nullopt;
}

std::vector<DrawItem> AllItems() {
    std::vector<DrawItem> items;
    const auto append = [&](const std::vector<DrawItem>& more) { items.insert(items.end(), more.begin(), more.end()); };
    for (const Camera* camera : CollectCameras()) {
        // Cameras with a target draw into that and not onto the screen.
        if (!camera->Target())
            append(CollectWorld(*camera));
    }
    // The interface goes last because it lies over the world; VisibleLabels relies on this order.
    append(CollectInterface());
    return items;
}

/// The backdrop of a full-screen window, as against a dialog's dimmer.
bool HidesAllBehind(const DrawItem& item) {
    const auto* image = dynamic_cast<const Image*>(item.Drawn);
    if (!image || !item.CatchesPointers || item.Alpha * image->Alpha() < 1 ||
        (!image->GetSprite() && image->GetColor() == Color::White()))
        return false;
    const std::optional<Rect> area = AreaOf(*item.Object, item);
    return area && glm::distance(area->Size(), Screen::Size()) < 1;
}

bool HasPath(const SceneObject* object, std::span<const std::string_view> steps) {
    if (object->Name() != steps.back())
        return false;
    // Climbs from the object and ticks off the steps from last to first, passing over levels that
    // do not match. Thus ShopWindow/BuyButton finds a button that lies in a panel of that window.
    // There must be at least one step.
    size_t unmatched = steps.size();
    for (; object && unmatched > 0; object = object->Parent()) {
        if (object->Name() == steps[unmatched - 1])
            --unmatched;
    }
    return unmatched == 0;
}

void FindUnder(const std::vector<SceneObject*>& objects, const std::function<bool(const SceneObject&)>& matches,
               std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        // An inactive parent hides its whole branch, whatever the children's own flags say.
        if (!object->IsActiveSelf())
            continue;
        if (matches(*object))
            found.push_back(object);
        FindUnder(object->Children(), matches, found);
    }
}

/// A hit counts if it is on the object, or on the control that the object (a caption, say) is part of.
bool Reaches(const SceneObject& hit, const SceneObject& object) {
    if (hit.IsChildOf(object))
        return true;
    // For a caption the hit may be the button around it; both then lead up to the same handler.
    const auto* control = object.GetComponentInParent<IPointerHandler>();
    return control && control == hit.GetComponentInParent<IPointerHandler>();
}

std::optional<Vector2> PointAmong(const std::vector<DrawItem>& items, const SceneObject& object) {
    // Its view and clip are those of something inside it or, for an empty rectangle, around it.
    auto item = std::ranges::find_if(items, [&](const DrawItem& each) { return each.Object->IsChildOf(object); });
    for (const SceneObject* outer = object.Parent(); outer && item == items.end(); outer = outer->Parent())
        item = std::ranges::find(items, outer, &DrawItem::Object);
    const auto area = item != items.end() ? AreaOf(object, *item) : std::nullopt;
    if (!area)
        return std::nullopt;
    // A backdrop is free only near its edges.
    static constexpr std::array<Vector2, 7> Spots{
        {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.02f}, {0.02f, 0.5f}}};
    const auto* control = object.GetComponent<IPointerClickHandler>();
    for (const Vector2& spot : Spots) {
        const Vector2 point = area->Min + area->Size() * spot;
        const SceneObject* hit = EventSystem::Raycast(items, point);
        // If the object handles clicks itself, a spot on another click handler inside it, such as
        // a button on a clickable panel, does not count, for that one would get the tap.
        if (hit && Reaches(*hit, object) && (!control || hit->GetComponentInParent<IPointerClickHandler>() == control))
            return point;
    }
    return std::nullopt;
}

/// Undone if it does not help, so that lists in covered windows stay where they are.
std::optional<Vector2> PointAfterScrolling(SceneObject& object) {
    // The search starts at the parent, so that for a scroll view it finds the next one outside;
    // this ends the recursion below.
    auto* view = object.Parent() ? object.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    if (!view)
        return std::nullopt;
    const float before = view->Offset();
    view->ScrollTo(object);
    auto point = Player::PointOn(object);
    // With nested lists the inner view may itself be out of sight. It is brought in by the view
    // around it, and the object is then tried again.
    if (!point)
        point = PointAfterScrolling(view->Object()) ? Player::PointOn(object) : std::nullopt;
    if (!point)
        view->SetOffset(before);
    return point;
}

bool IsInputAllowedAt(Vector2 point) {
    const auto* input = Hooks::Find<ui::IInputService>();
    // Asks about whatever would get the click, since the target may be just a caption on it.
    const SceneObject* button = EventSystem::ClickTargetAt(point);
    return !input || !button || input->IsInputActionAllowedFor(*button);
}

std::string WhyUnreachable(const SceneObject& object) {
    const SceneObject* cover = EventSystem::Raycast(object.WorldRect().Center());
    return cover ? fmt::format("'{0}' is covered by '{1}'", object.Path(), cover->Path())
                 : fmt::format("'{0}' is out of sight or catches no pointers", object.Path());
}

} // namespace

void Player::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Engine::Current().RunFrame(FrameSeconds);
        if (_afterFrame)
            _afterFrame();
    }
}

void Player::Wait(float seconds) {
    RunFrames(math::RoundToInt(seconds / FrameSeconds));
}

// The condition is tested before the first frame and after the last: 0.1 s allows 5 frames and 6
// tests, and 0 s a single test without a frame.
bool Player::TryWaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = math::RoundToInt(seconds / FrameSeconds); !condition(); RunFrames()) {
        if (framesLeft-- <= 0)
            return false;
    }
    return true;
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!TryWaitUntil(condition, seconds))
        Fail("Still waiting for {0} after {1} s", what, seconds);
}

Vector2 Player::Reach(const std::function<std::vector<SceneObject*>()>& find, const std::string& name) {
    constexpr float RetrySeconds = 0.2f;
    // What was just opened has not been laid out yet.
    RunFrames();
    // With 25 retries, 0.2 s apart, this makes 26 tries in 5 s. The search is repeated each time,
    // because frames run in between and objects may come and go. A blocked button is accepted on
    // the last try.
    for (int retries = math::RoundToInt(Patience / RetrySeconds);; --retries, Wait(RetrySeconds)) {
        const std::vector<SceneObject*> candidates = find();
        // All candidates are tried where they are before any list is scrolled, so one already in
        // sight is preferred.
        for (const auto locate : {PointOn, PointAfterScrolling}) {
            for (SceneObject* candidate : candidates) {
                if (const auto point = locate(*candidate); point && (retries == 0 || IsInputAllowedAt(*point)))
                    return *point;
            }
        }
        if (retries == 0)
            Fail("{0}", candidates.empty() ? fmt::format("Nothing on the screen is called '{0}'", name)
                                           : WhyUnreachable(*candidates.back()));
    }
}

void Player::Tap(const std::string& target) {
    TapAt(Reach([&] { return Find(target); }, target));
}

void Player::Tap(SceneObject& target) {
    // Frames run while Reach is trying, so the target is kept as a Ref and looked up through it
    // for each try.
    const Ref<SceneObject> held = target;
    TapAt(Reach([&] { return std::vector{&*held}; }, target.Name()));
}

void Player::TapAt(Vector2 screenPoint) {
    Input::Post({Kind::PointerDown, screenPoint});
    Input::Post({Kind::PointerUp, screenPoint});
    RunFrames(2);
}

void Player::Drag(const std::string& target, Vector2 movement) {
    DragFrom(Reach([&] { return Find(target); }, target), movement);
}

void Player::DragFrom(Vector2 screenPoint, Vector2 movement) {
    Input::Post({Kind::PointerDown, screenPoint});
    for (int frame = 0; frame < DragFrames; ++frame) {
        RunFrames();
        // Design pixels become screen pixels here. At a scale of 2, a movement of 100 is 200 on
        // the screen, in 10 steps of 20 with a frame before each.
        screenPoint += movement * Screen::Scale() / static_cast<float>(DragFrames);
        Input::Post({Kind::PointerMove, screenPoint});
    }
    RunFrames();
    Input::Post({Kind::PointerUp, screenPoint});
    RunFrames();
}

void Player::Type(const std::string& text) {
    Input::Post({.What = Kind::Text, .Text = text});
    RunFrames();
}

void Player::Press(Key key) {
    Input::Post({.What = Kind::KeyDown, .PressedKey = key});
    RunFrames();
}

void Player::SaveScreenshot(const std::string& file) {
    Frame::SavePng(Frame::CaptureScreen(), file);
}

std::vector<SceneObject*> Player::Find(const std::string& target) {
    // For Name[2] the text between the brackets is parsed and the rest is searched for on its own.
    // An index past the end finds nothing; brackets without a number are taken as part of the
    // name.
    if (const size_t open = target.rfind('['); open != std::string::npos && target.ends_with(']')) {
        if (const auto index = strings::ParseInteger(target.substr(open + 1, target.size() - open - 2))) {
            const auto all = Find(target.substr(0, open));
            return *index >= 0 && *index < std::ssize(all) ? std::vector{all[static_cast<size_t>(*index)]}
                                                           : std::vector<SceneObject*>();
        }
    }
    const auto steps = strings::Words(target, "/");
    std::vector<SceneObject*> found;
    FindUnder(
        Scene::Roots(),
        [&](const SceneObject& object) {
            const auto* label = object.GetComponent<Label>();
            return (!steps.empty() && HasPath(&object, steps)) ||
                   (label && strings::EqualsIgnoreCase(strings::Trim(label->PlainText()), target));
        },
        found);
    return found;
}

std::optional<Vector2> Player::PointOn(SceneObject& object) {
    return PointAmong(AllItems(), object);
}

std::vector<SceneObject*> Player::Tappable() {
    const std::vector<DrawItem> items = AllItems();
    std::vector<SceneObject*> tappable;
    for (const DrawItem& item : items) {
        if (!item.Drawn && item.Object->GetComponent<IPointerClickHandler>() &&
            std::ranges::count(tappable, item.Object) == 0 && PointAmong(items, *item.Object))
            tappable.push_back(item.Object);
    }
    return tappable;
}

std::optional<Player::Spot> Player::BestTappable(const std::function<double(const SceneObject&)>& appeal) {
    const std::vector<DrawItem> items = AllItems();
    // The appeal is asked once per item and stored, as it may be random. Reachability costs
    // raycasts, so it is tested from the highest rank down and stops at the first success.
    std::multimap<double, SceneObject*, std::greater<>> ranked;
    for (const DrawItem& item : items) {
        if (!item.Drawn && item.Object->GetComponent<IPointerClickHandler>())
            ranked.emplace(appeal(*item.Object), item.Object);
    }
    for (const auto& [rank, object] : ranked) {
        if (const auto point = PointAmong(items, *object))
            return Spot{object, *point};
    }
    return std::nullopt;
}

std::vector<const Label*> Player::VisibleLabels() {
    std::vector<const Label*> labels;
    for (const DrawItem& item : AllItems()) {
        // Items come back to front, so an opaque full-screen backdrop discards the labels gathered
        // so far.
        if (HidesAllBehind(item))
            labels.clear();
        const auto* label = dynamic_cast<const Label*>(item.Drawn);
        if (label && item.Alpha * label->Alpha() > 0 && !label->Text().empty() && item.Object->WorldScale().y != 0 &&
            AreaOf(*item.Object, item))
            labels.push_back(label);
    }
    return labels;
}

bool Player::Sees(std::string_view text) {
    return std::ranges::any_of(VisibleLabels(),
                               [&](const Label* label) { return strings::Contains(label->PlainText(), text); });
}

} // namespace playtest
