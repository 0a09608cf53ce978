#pragma once

#include "engine/core/Fields.h"
#include "engine/tasks/Owner.h"

namespace engine {

class SceneObject;
struct ComponentType;

/// A behaviour on a scene object. A component lists its authored fields with `FIELDS`, and its source file makes it
/// known to object trees with `REGISTER_COMPONENT`. A failing callback is logged and does not reach the caller.
class Component : public Owner {
public:
    SceneObject& Object() const { return *_object; }
    const ComponentType& Type() const { return *_type; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// A class sets this to true to make its object an interface rectangle.
    static constexpr bool NeedsRect = false;

protected:
    /// Once, when the object first becomes active. Fields are bound by then.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, before the first update after it is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnAwake` ran. The rest of the destroyed tree can still be used here.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum PassBit : uint8_t { StartPass = 1, UpdatePass = 2, LateUpdatePass = 4, FixedUpdatePass = 8 };

    // Override these freely. The defaults take the component out of that pass, so idle ones cost nothing.
    virtual void OnUpdate() { _wantedPasses &= ~UpdatePass; }
    virtual void OnLateUpdate() { _wantedPasses &= ~LateUpdatePass; }
    virtual void OnFixedUpdate() { _wantedPasses &= ~FixedUpdatePass; }

    void RefreshRunning();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    uint8_t _wantedPasses = StartPass | UpdatePass | LateUpdatePass | FixedUpdatePass;
    uint8_t _listedPasses = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;

    FIELDS()
};

} // namespace engine
