#pragma once

#include "engine/platform/Display.h"

namespace engine {

class Camera;
class RenderTexture;

/// Draws the scene on the platform's display. Nothing else depends on drawing, so a run may leave it out.
class Frame {
public:
    /// Draws the render textures, the other cameras and then the interface. Returns the number of draw calls.
    static int Draw();
    /// Draws a frame and reads it back.
    static Bitmap CaptureScreen();
    /// What one camera sees, over its own background, which may be transparent.
    static Bitmap CaptureCamera(const Camera& camera);
    static void SavePng(const Bitmap& bitmap, const std::string& file);

    /// While this is above zero, the host advances the clock by exactly one such frame, however long it really took.
    static int CaptureRate();
    static void SetCaptureRate(int framesPerSecond);

    /// Null until a camera has drawn into it.
    static ITexture* TextureOf(const RenderTexture& texture);
};

} // namespace engine
