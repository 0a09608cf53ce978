#pragma once

namespace engine::math {

/// Smooth gradient noise from 0 to 1, the same on every machine. It changes over about one unit.
float PerlinNoise(float x, float y);

} // namespace engine::math
