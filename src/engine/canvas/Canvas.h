#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The root of an interface. The outermost one covers the screen, scaled so that the design size fits; a nested one
/// may sort by itself. A world-space one faces the cameras from its place in the world (scale it by about 0.01).
class Canvas final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Higher draws on top and is tapped first. A nested canvas follows its parent's unless it overrides sorting.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    bool IsWorldSpace() const { return _worldSpace; }

private:
    struct OwnPlacement {
        RectLayout Layout;
        Vector3 Scale;
    };

    void OnAwake() override;
    void OnEnable() override { FitScreen(); }
    void OnUpdate() override { FitScreen(); }
    void FitScreen();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _worldSpace = false;
    /// Kept while it covers the screen, in case it is put under another canvas later.
    std::optional<OwnPlacement> _ownPlacement;

    FIELDS(_sortingOrder, _overrideSorting, _worldSpace)
};

/// Fades everything on and under its object, and may let pointers pass through it or make it ignore them.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = math::Clamp01(alpha); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;

    FIELDS(_alpha, _blocksRaycasts, _interactable)
};

/// Hides whatever of its object and the descendants lies outside its rectangle, from the eye and from pointers.
class Clip : public Component {
public:
    static constexpr bool NeedsRect = true;
};

/// Whether a point lies inside a rectangle of a screen canvas.
bool RectContainsScreenPoint(const SceneObject& rect, Vector2 screenPoint);

} // namespace engine
