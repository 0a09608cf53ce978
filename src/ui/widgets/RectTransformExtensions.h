#pragma once

#include "framework/Prelude.h"

namespace ui {

// Each changes one coordinate of a rectangle and returns it.

SceneObject& SetAnchoredX(SceneObject& rect, float x);
SceneObject& SetAnchoredY(SceneObject& rect, float y);
/// How far the upper edge lies above the upper anchor.
SceneObject& SetOffsetTop(SceneObject& rect, float top);
/// How far the lower edge lies above the lower anchor.
SceneObject& SetOffsetBottom(SceneObject& rect, float bottom);

} // namespace ui
