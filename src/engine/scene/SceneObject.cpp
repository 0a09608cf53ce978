/*
 * Builds, copies, rearranges, searches and destroys the trees of scene objects. Changes to the
 * hierarchy go through `AttachTo`, which links the object but leaves its active state alone, so
 * callers follow it with `RefreshActive`. That method first marks the tree and then lets the
 * components react. Callbacks may re-enter this code, which is why lists are copied or collected
 * before they run and why `Destroy` puts off freeing memory.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // `AttachTo` throws if the parent is destroyed, and the pointer then frees the new object.
    // Once attached, the object belongs to the tree until its `Destroy`.
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->AttachTo(parent);
    object->RefreshActive();
    return *object.release();
}

SceneObject& SceneObject::Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    CloneMap copies;
    // Built where nothing is active, so that components wake only once every field is set.
    SceneObject& copy = CopyStructure(&Scene::Templates(), copies);
    // A second walk, because a field may refer to an object or component anywhere in the tree, and
    // `copies` must know them all by then.
    CopyFields(copies);
    copy.AttachTo(parent);
    // The copy already has its final parent here, but its components sleep until the refresh
    // below.
    if (prepare)
        prepare(copy);
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneObject::CopyStructure(SceneObject* parent, CloneMap& copies) const {
    SceneObject& copy = Create(_name, parent);
    copy._localPosition = _localPosition;
    copy._localRotation = _localRotation;
    copy._localScale = _localScale;
    copy._layout = _layout;
    copy._layer = _layer;
    copy._isRect = _isRect;
    // Set without a refresh, since the copy sits under the inactive templates object. The cached
    // placement needs no `Invalidate` either: a new object starts out stale.
    copy._isActiveSelf = _isActiveSelf;
    copies[this] = &copy;
    for (const auto& component : _components) {
        // `Attach` rather than `AddComponent`, which would refresh the component before its fields
        // are copied.
        Component& componentCopy = copy.Attach(component->Type());
        componentCopy._isEnabled = component->_isEnabled;
        copies[component.get()] = &componentCopy;
    }
    for (const SceneObject* child : _children)
        child->CopyStructure(&copy, copies);
    return copy;
}

void SceneObject::CopyFields(const CloneMap& copies) const {
    for (const auto& component : _components) {
        const auto from = ComponentType::FieldsOf(*component);
        // Original and copy have the same component type, so their field lists match index by
        // index.
        const auto to = ComponentType::FieldsOf(static_cast<Component&>(*copies.at(component.get())));
        for (size_t i = 0; i < from.size(); ++i)
            from[i].Clone(from[i].Address, to[i].Address, copies);
    }
    for (const SceneObject* child : _children)
        child->CopyFields(copies);
}

void SceneObject::Destroy() {
    // Also ends calls that come back here from the callbacks below.
    if (_isDestroying)
        return;
    _isDestroying = true;
    // With the flag set, `MarkActive` finds the tree inactive, so the components are disabled
    // before `OnDestroy`.
    RefreshActive();

    // From here on the callbacks may destroy other trees, but nothing leaves or joins this one.
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    for (SceneObject* object : tree)
        object->_isDestroying = true;
    for (SceneObject* object : tree) {
        // Goes by index because a callback may add a component and make the vector move its
        // storage; the components themselves stay where they are.
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            // It is still running if this call came from a callback of a deactivation that had yet to reach it.
            component.RefreshRunning();
            // Cleared first, so `OnDestroy` cannot run twice, and a component that never woke is
            // skipped.
            if (std::exchange(component._isAwake, false))
                Log::Guard([&] { component.OnDestroy(); });
        }
    }
    // A callback may have destroyed an ancestor, and that call has then already finished this
    // tree. Reading the flag still works because the memory is freed later.
    if (!IsAlive())
        return;

    // Collected again, so that the steps below work on the tree as the callbacks left it.
    tree.clear();
    CollectTree(tree);
    // Only the top of the tree is unlinked; the objects below go together with it.
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = nullptr;
    for (SceneObject* object : tree) {
        for (const auto& component : object->_components)
            component->Retire();
        object->EndLife();
        Engine::Current().FreeLater(std::unique_ptr<SceneObject>(object));
    }
}

void SceneObject::DestroyChildren() {
    // Loops over a copy, since `Destroy` erases from `_children`. A child that a sibling's
    // callback has already destroyed returns at once.
    for (SceneObject* child : std::vector(_children))
        child->Destroy();
}

void SceneObject::CollectTree(std::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : _children)
        child->CollectTree(tree);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        Fail("Layer {0} is not between 0 and 31", layer);
    _layer = layer;
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Keeps the vector's capacity between calls. A nested call finds the spare list empty and
    // grows its own.
    struct Spare {
        std::vector<Ref<Component>> List;
    };
    // The list is borrowed rather than shared, because a callback may come back here.
    std::vector<Ref<Component>> affected = std::exchange(Local<Spare>().List, {});
    // The whole tree is marked before any callback runs, so each callback sees the final state.
    MarkActive(affected);
    for (const Ref<Component>& component : affected) {
        // The handle is empty if an earlier callback destroyed the component.
        if (component)
            component->RefreshRunning();
    }
    affected.clear();
    Local<Spare>().List = std::move(affected);
}

void SceneObject::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && !_isDestroying && (!_parent || _parent->_isActive);
    // Descendants depend on this object only through `_isActive`, so if that stays the same the
    // walk can stop. A child switched off by itself thus shields its subtree when the parent is
    // switched on.
    if (isActive == _isActive)
        return;
    _isActive = isActive;
    for (const auto& component : _components)
        affected.emplace_back(*component);
    for (SceneObject* child : _children)
        child->MarkActive(affected);
}

SceneObject* SceneObject::Parent() const {
    // Roots hang under a hidden object, the only kind that has no parent of its own.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::AttachTo(SceneObject* parent) {
    // Checked before unlinking, so a failure leaves the object where it was.
    if (parent && !parent->IsAlive())
        Fail("'{0}' cannot be placed under the destroyed '{1}'", _name, parent->_name);
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent ? parent : &Scene::Top();
    _parent->_children.push_back(this);
    Invalidate();
}

void SceneObject::SetParent(SceneObject* parent, bool keepsWorldPlacement) {
    // Roots report a null parent, so passing null for a root changes nothing.
    if (_isDestroying || parent == Parent())
        return;
    if (parent && parent->IsChildOf(*this))
        Fail("'{0}' cannot be placed under itself", Path());
    // A copy, because `World` returns a reference to the cache, which is recomputed after the
    // move.
    const Placement before = World();
    AttachTo(parent);
    if (keepsWorldPlacement) {
        SetPosition(before.Position);
        SetRotation(before.Rotation);
        // Under a parent scaled to nothing the world scale cannot be kept, and must not be lost for good.
        const Vector3 outer = _parent->WorldScale();
        // The product is zero if one axis is. Otherwise a world scale of 2 under a parent of scale
        // 4 becomes a local scale of 0.5.
        if (outer.x * outer.y * outer.z != 0 && before.Scale.x * before.Scale.y * before.Scale.z != 0)
            SetLocalScale(before.Scale / outer);
    }
    // Comes last, so the callbacks see the new placement.
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // Clamped against the list without this object: moving A to index 2 in A, B, C leaves B, C,
    // and inserting at 2 gives B, C, A.
    siblings.insert(siblings.begin() + math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        // Siblings may share a name. If the first "Panel" has no "Title", the search for
        // "Panel/Title" goes on to the next "Panel".
        if (SceneObject* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.Create());
    component._object = this;
    component._type = &type;
    return component;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    // Made a rectangle first, so that a component waking below already finds its layout.
    if (type.NeedsRect && !_isRect)
        SetLayout(RectLayout::Stretched());
    Component& component = Attach(type);
    component.RefreshRunning();
    return component;
}

void* SceneObject::First(Cast cast, Reach reach) const {
    void* found = nullptr;
    // `cast` yields the address of the wanted type as `void*`. The caller must cast it back to
    // that same type, since an interface may lie at another address than its component.
    Search(reach, [&](Component& component) { return (found = cast(component)) != nullptr; });
    return found;
}

// Stops as soon as `isFound` returns true; visitors that want every match return false throughout.
bool SceneObject::Search(Reach reach, const std::function<bool(Component&)>& isFound) const {
    if (std::ranges::any_of(_components, [&](const auto& component) { return isFound(*component); }))
        return true;
    if (reach == Reach::Self)
        return false;
    if (reach == Reach::Ancestors)
        return _parent && _parent->Search(reach, isFound);
    return std::ranges::any_of(_children, [&](const SceneObject* child) {
        // Tests the child's own switch, not its state in the hierarchy, so the active parts of a
        // tree can be searched even while it hangs under an inactive parent.
        return (reach == Reach::Descendants || child->_isActiveSelf) && child->Search(reach, isFound);
    });
}

} // namespace engine
