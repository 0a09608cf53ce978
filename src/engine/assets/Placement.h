#pragma once

#include "engine/assets/Markup.h"

namespace engine {

class SceneObject;

/// Whether the attribute describes the object itself (name, layer, transform, rectangle) rather than a component.
bool IsPlacementAttribute(std::string_view name);

void ApplyPlacement(const Element& element, SceneObject& object);

} // namespace engine
