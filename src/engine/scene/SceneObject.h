#pragma once

#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How an interface rectangle hangs in its parent's. Anchors and pivot are fractions from the lower left corner.
struct RectLayout {
    Vector2 AnchorMin{0.5f};
    Vector2 AnchorMax{0.5f};
    Vector2 Pivot{0.5f};
    /// The pivot's offset from its anchor point.
    Vector2 AnchoredPosition;
    /// The size less the span of the anchors.
    Vector2 SizeDelta;

    static RectLayout Stretched() { return {Vector2(0), Vector2(1), Vector2(0.5f), {}, {}}; }
    bool operator==(const RectLayout&) const = default;
};

/// A node of the scene: a name, a transform (a rectangle, on the interface), components and children.
/// Hold one across frames only through a `Ref`.
class SceneObject final : public Tracked {
public:
    /// An empty, active object; without a parent it is a root and lives until it is destroyed or the engine ends.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// A copy of this tree, with references inside it pointing at the copies. It keeps its local placement.
    /// `prepare` runs before any component of the copy wakes.
    SceneObject& Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare = {}) const;

    /// Disables and destroys this tree now. Its handles die at once; its memory is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// 0 to 31; cameras and physics queries select by masks of these.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActive; }
    /// Enable and disable callbacks run inside the call.
    void SetActive(bool isActive);

    // Hierarchy. Children are drawn in order, later ones on top.
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, bool keepsWorldPlacement = true);
    /// The live list: copy it before a loop that moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// Follows a path of child names, such as "Panel/Title".
    SceneObject* Find(std::string_view path) const;
    /// The first object of that name below this one, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    // Components. `T` may be any class or interface that a component derives from.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(First(&CastTo<T>, Reach::Self));
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        Fail("'{0}' has no {1}", Path(), TypeName<T>());
    }

    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(First(&CastTo<T>, Reach::Ancestors));
    }

    /// This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(First(&CastTo<T>, includeInactive ? Reach::Descendants : Reach::ActiveDescendants));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Reach::Self);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::Descendants : Reach::ActiveDescendants);
    }

    /// Calls `visit` with each component of the type here, and with `inChildren` below too, without making a list.
    /// `visit` must not add or remove the components of what it searches.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit, bool inChildren = false, bool includeInactive = false) const {
        const Reach reach = !inChildren ? Reach::Self : includeInactive ? Reach::Descendants : Reach::ActiveDescendants;
        Search(reach, [&visit](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                visit(*match);
            return false;
        });
    }

    // Transform. World space is screen pixels for objects on a screen canvas.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 Position() const { return World().Position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return World().Rotation; }
    void SetRotation(Quaternion rotation);
    Vector3 WorldScale() const { return World().Scale; }
    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Interface rectangle. Any setter turns the object into one.
    bool IsRect() const { return _isRect; }
    const RectLayout& Layout() const { return _layout; }
    void SetLayout(const RectLayout& layout);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _layout.AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _layout.SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 Size() const { return World().Size; }
    /// Gives it this size with its present anchors.
    void SetSize(Vector2 size);
    /// Relative to the pivot.
    Rect LocalRect() const;
    /// The bounds of its corners in world space.
    Rect WorldRect() const;

    ~SceneObject() override;

private:
    friend class Scene;

    enum class Reach { Self, Ancestors, ActiveDescendants, Descendants };
    using Cast = void* (*)(Component&);

    struct Placement {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};
        Vector2 Size;
    };

    explicit SceneObject(std::string name);

    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<std::remove_const_t<T>*>(&component);
    }

    template <class T>
    std::vector<T*> All(Reach reach) const {
        std::vector<T*> found;
        Search(reach, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.push_back(match);
            return false;
        });
        return found;
    }

    void* First(Cast cast, Reach reach) const;
    bool Search(Reach reach, const std::function<bool(Component&)>& isFound) const;
    void AttachTo(SceneObject* parent);
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& affected);
    void CollectTree(std::vector<SceneObject*>& tree);
    Component& Attach(const ComponentType& type);
    SceneObject& CopyStructure(SceneObject* parent, CloneMap& copies) const;
    void CopyFields(const CloneMap& copies) const;

    const Placement& World() const;
    void Invalidate();
    Vector2 ParentSize() const;
    Vector2 AnchorPoint() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    /// Owned: each is freed by its own `Destroy`.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    RectLayout _layout;
    mutable Placement _world;
    mutable bool _isWorldStale = true;
    int _layer = 0;
    bool _isRect = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDestroying = false;
};

} // namespace engine
