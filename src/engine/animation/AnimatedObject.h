#pragma once

#include "engine/animation/AnimatorController.h"

#include <array>

namespace engine {

class SceneObject;

/// An object as its animator sees it: a rest pose, and the values of the animated properties on top of that.
/// When other code moves or scales the object, that becomes its new rest pose.
class AnimatedObject {
public:
    explicit AnimatedObject(SceneObject& object);

    /// Declares that some state has a track for the property. The others are never written.
    void Animate(AnimatedProperty property);

    /// Remembers the values shown now as those to blend from.
    void BeginBlend() { _blendStart = _shown; }
    /// Puts every wanted value back to rest.
    void Clear() { _wanted = _rest; }
    void Set(AnimatedProperty property, float value) { _wanted[Index(property)] = value; }
    /// Writes the wanted values to the object, that far into the blend.
    void Apply(float weight);

private:
    static constexpr size_t Index(AnimatedProperty property) { return static_cast<size_t>(property); }
    static constexpr size_t PropertyCount = static_cast<size_t>(AnimatedProperty::Active) + 1;
    using Values = std::array<float, PropertyCount>;

    bool IsAnimated(AnimatedProperty property) const { return _isAnimated[Index(property)]; }
    float Shown(AnimatedProperty property) const { return _shown[Index(property)]; }
    void Move(SceneObject& object);
    void Scale(SceneObject& object);

    Ref<SceneObject> _object;
    std::array<bool, PropertyCount> _isAnimated{};
    Values _rest{};
    Values _wanted{};
    Values _blendStart{};
    Values _shown{};
    Quaternion _restRotation;
    Vector3 _restPosition;
    Vector3 _restScale;
    std::optional<Vector3> _writtenPosition;
    std::optional<Vector3> _writtenScale;
};

} // namespace engine
