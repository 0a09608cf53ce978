/*
 * Flattens the scene tree into draw items, sorted back to front. A Collector walks from the roots
 * with a state that Apply changes for canvases, groups and clips, and that AddItem stamps on the
 * object's renderers and pointer handlers. With a camera the walk keeps world objects and
 * world-space canvases, without one the other canvases. CollectCameras walks the same tree for
 * cameras, and both share one RoleTable.
 */
#include "engine/render/DrawList.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// What a class of component is to this file; found once, because every frame asks it of every component.
struct Roles {
    bool IsRenderer = false;
    bool IsGraphic = false;
    bool IsCanvas = false;
    bool IsGroup = false;
    bool IsClip = false;
    bool IsCamera = false;
    bool IsPointerHandler = false;
};

// Runs the dynamic casts for the first component of a type and answers later ones from the map.
// The static casts below rest on these answers.
class RoleTable {
public:
    const Roles& Of(const Component& component) {
        const auto [entry, isNew] = _roles.try_emplace(&component.Type());
        if (isNew) {
            entry->second = {Is<Renderer>(component),       Is<Graphic>(component), Is<Canvas>(component),
                             Is<CanvasGroup>(component),    Is<Clip>(component),    Is<Camera>(component),
                             Is<IPointerHandler>(component)};
        }
        return entry->second;
    }

private:
    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    std::unordered_map<const ComponentType*, Roles> _roles;
};

/// Walks the active objects, for a camera or (without one) for the screen canvases.
class Collector {
public:
    explicit Collector(const Camera* camera) : _camera(camera) {}

    std::vector<DrawItem> Run() {
        Inherited top;
        if (_camera) {
            top.Item.View = _camera->View();
            _layerMask = _camera->LayerMask();
            _forward = _camera->Object().Forward();
        }
        for (SceneObject* root : Scene::Roots())
            Visit(*root, top);
        // Items of order 0 at distances 10 and 4 get the keys (0, -10) and (0, -4), so the farther
        // comes first. Ties keep the order of the walk, parents before children, which an unstable
        // sort would not promise.
        std::ranges::stable_sort(_items, {},
                                 [](const DrawItem& item) { return std::pair(item.Order, -item.Distance); });
        return std::move(_items);
    }

private:
    struct Inherited {
        DrawItem Item{.CatchesPointers = true};
        bool IsOnCanvas = false;
    };

    // The state comes by value, so what an object's components change reaches its children but not
    // its siblings.
    void Visit(SceneObject& object, Inherited state) {
        if (!object.IsActiveSelf())
            return;
        // Ends before items are added, so a group or clip also affects components listed ahead of
        // it on the same object.
        for (const auto& component : object.Components()) {
            if (!Apply(*component, state))
                return;
        }
        // Off a canvas the layer is asked of each object, and an unseen one still has its children
        // visited. On a canvas, Enter's test of the outermost canvas stands for the whole tree.
        if (state.IsOnCanvas || (_camera && Sees(object))) {
            for (const auto& component : object.Components())
                AddItem(*component, state);
        }
        for (SceneObject* child : object.Children())
            Visit(*child, state);
    }

    /// False when the component hides its object's whole tree.
    bool Apply(const Component& component, Inherited& state) {
        const Roles& roles = _roles.Of(component);
        if (roles.IsCanvas)
            return component.IsEnabled() && Enter(static_cast<const Canvas&>(component), state);
        DrawItem& item = state.Item;
        if (roles.IsGroup && component.IsEnabled()) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            item.Alpha *= group.Alpha();
            item.CatchesPointers = item.CatchesPointers && group.BlocksRaycasts();
        } else if (roles.IsClip && component.IsEnabled()) {
            const Rect own = item.View.PlaneOf(component.Object()).Bounds(component.Object().LocalRect());
            // Narrows the clip to the overlap. Disjoint rectangles leave a Max below Min, which
            // the painter finds invisible.
            item.Clip = {glm::max(item.Clip.Min, own.Min), glm::min(item.Clip.Max, own.Max)};
        }
        return true;
    }

    bool Enter(const Canvas& canvas, Inherited& state) const {
        DrawItem& item = state.Item;
        const bool isOutermost = !std::exchange(state.IsOnCanvas, true);
        // A nested canvas that overrides sorting also escapes the clips above it, but keeps the
        // inherited alpha.
        if (isOutermost || canvas.OverridesSorting()) {
            item.Order = canvas.SortingOrder();
            item.Clip = DrawItem().Clip;
        }
        if (!isOutermost)
            return true;
        if (!_camera || !canvas.IsWorldSpace())
            return !_camera && !canvas.IsWorldSpace();

        // Seen along its own axes, the canvas faces the camera however its object is turned.
        const SceneObject& object = canvas.Object();
        const Vector2 place = item.View(object.Position());
        item.View.Right = object.Rotation() * math::Right;
        item.View.Up = object.Rotation() * math::Up;
        // `place` was taken with the camera's axes, so the object's position stays put on the
        // screen while the axes change.
        item.View.Offset = place - item.View.Direction(object.Position());
        // One distance for the whole canvas makes its items of equal order tie, so the tree
        // decides among them.
        item.Distance = glm::dot(object.Position(), _forward);
        return Sees(object);
    }

    void AddItem(const Component& component, const Inherited& state) {
        const Roles& roles = _roles.Of(component);
        if (!component.IsEnabled() || !(roles.IsRenderer || (roles.IsPointerHandler && state.IsOnCanvas)))
            return;
        DrawItem& item = _items.emplace_back(state.Item);
        item.Object = &component.Object();
        item.Drawn = roles.IsRenderer ? static_cast<const Renderer*>(&component) : nullptr;
        const bool isTarget = roles.IsGraphic && static_cast<const Graphic&>(component).IsRaycastTarget();
        // The inherited flag is a permission; from here it says whether this item itself catches
        // pointers.
        item.CatchesPointers = item.CatchesPointers && (isTarget || roles.IsPointerHandler);
        if (!state.IsOnCanvas) {
            // Drawn can't be null here, as the test above turns away mere pointer handlers off a
            // canvas.
            item.Order = item.Drawn->SortingOrder();
            item.Distance = glm::dot(item.Object->Position(), _forward);
        }
    }

    bool Sees(const SceneObject& object) const { return (_layerMask >> object.Layer() & 1) != 0; }

    const Camera* _camera;
    int _layerMask = 0;
    Vector3 _forward;
    RoleTable& _roles = Local<RoleTable>();
    std::vector<DrawItem> _items;
};

void FindCameras(const std::vector<SceneObject*>& objects, RoleTable& roles, std::vector<const Camera*>& found) {
    for (const SceneObject* object : objects) {
        if (!object->IsActiveSelf())
            continue;
        for (const auto& component : object->Components()) {
            if (roles.Of(*component).IsCamera && component->IsEnabled())
                found.push_back(static_cast<const Camera*>(component.get()));
        }
        FindCameras(object->Children(), roles, found);
    }
}

} // namespace

std::vector<const Camera*> CollectCameras() {
    std::vector<const Camera*> cameras;
    FindCameras(Scene::Roots(), Local<RoleTable>(), cameras);
    std::erase_if(cameras, [](const Camera* camera) { return camera->IsScreenSpace(); });
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

std::vector<DrawItem> CollectWorld(const Camera& camera) {
    return Collector(&camera).Run();
}

std::vector<DrawItem> CollectInterface() {
    return Collector(nullptr).Run();
}

} // namespace engine
