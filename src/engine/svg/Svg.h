#pragma once

#include "engine/platform/Display.h"

namespace engine {

struct SpriteData;

/// Draws the part of SVG that our art is made of, which docs/canvas.md lists.
/// The height follows from the drawing's proportions, rounded up. The picture's memory is used again, so it may
/// hold spare pixels after its last row.
void RasterizeSvg(const SpriteData& sprite, int width, Bitmap& picture);

} // namespace engine
