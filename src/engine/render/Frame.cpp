/*
 * Draws the scene in one or two passes. Frame::Draw has the atlas gather new sprites during the
 * first, and repeats the whole pass if there were any. A pass fills the render textures first,
 * then paints the other cameras and the interface on the screen through one Painter. The display,
 * atlas and target textures are shared through Textures.
 */
#include "engine/render/Frame.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Pixel Transparent{};
constexpr Pixel Backdrop{26, 20, 46, 255};

struct CaptureSettings {
    int Rate = 0;
};

struct Textures {
    // Stands before Pictures because members are initialised in this order and the atlas is given
    // the display.
    IDisplay& Display = Platform::Get<IDisplay>();
    Atlas Pictures{Display, Platform::Get<IRasterizer>()};
    // Keyed by the component's life, so that Draw can drop a texture once its component is gone.
    std::map<LifeToken, std::unique_ptr<ITexture>> Targets;
};

void DrawItems(const std::vector<DrawItem>& items, Painter& painter) {
    for (const DrawItem& item : items) {
        if (!item.Drawn || item.Alpha <= 0)
            continue;
        painter.Prepare(item.View, item.Alpha, item.Clip);
        Log::Guard([&] { item.Drawn->Draw(painter); });
    }
}

void DrawView(const Camera& camera, Painter& painter, Vector2 size) {
    painter.Prepare({}, 1, {Vector2(), size});
    // An empty sprite fills the view with the background. At alpha 0 the painter drops it, so
    // earlier cameras stay in sight.
    painter.DrawSprite({}, {}, {Vector2(), size}, {camera.Background()});
    DrawItems(CollectWorld(camera), painter);
}

int DrawInto(std::unique_ptr<ITexture>& target, Vector2 size, const Camera& camera) {
    auto& textures = Local<Textures>();
    if (!target)
        target = textures.Display.CreateTexture(math::RoundToInt(size.x), math::RoundToInt(size.y), true);
    textures.Display.Begin(target.get(), Transparent);
    Painter painter(textures.Display, textures.Pictures, size);
    DrawView(camera, painter, size);
    // The last batch is drawn and counted here; without it DrawCalls would fall short.
    painter.Flush();
    return painter.DrawCalls();
}

int DrawEverything(Textures& textures) {
    const std::vector<const Camera*> cameras = CollectCameras();
    int drawCalls = 0;
    // Targets come first, so that whatever shows them on the screen has this frame's picture.
    for (const Camera* camera : cameras) {
        if (const RenderTexture* target = camera->Target())
            drawCalls += DrawInto(textures.Targets[target->Life()], target->Resolution(), *camera);
    }

    textures.Display.Begin(nullptr, Backdrop);
    Painter painter(textures.Display, textures.Pictures, Screen::Size());
    for (const Camera* camera : cameras) {
        if (!camera->Target())
            DrawView(*camera, painter, Screen::Size());
    }
    DrawItems(CollectInterface(), painter);
    painter.Flush();
    return drawCalls + painter.DrawCalls();
}

} // namespace

int Frame::Draw() {
    auto& textures = Local<Textures>();
    std::erase_if(textures.Targets, [](const auto& target) { return !target.first.Target(); });
    // Drawing changes nothing, so a frame that shows pictures for the first time can note them all, draw them at once
    // and then be drawn again.
    textures.Pictures.Gather();
    int drawCalls = 0;
    try {
        drawCalls = DrawEverything(textures);
    } catch (...) {
        // What was noted might be gone by the next frame.
        textures.Pictures.StopGathering();
        throw;
    }
    // The second pass begins its targets anew, so its count replaces the first instead of adding
    // to it.
    if (textures.Pictures.DrawGathered())
        drawCalls = DrawEverything(textures);
    textures.Pictures.EndFrame();
    return drawCalls;
}

Bitmap Frame::CaptureScreen() {
    Draw();
    return Platform::Get<IDisplay>().ReadPixels();
}

Bitmap Frame::CaptureCamera(const Camera& camera) {
    std::unique_ptr<ITexture> target;
    // The texture is a local one, apart from those in Textures, and lives until its pixels are
    // read.
    DrawInto(target, camera.Target() ? camera.Target()->Resolution() : Screen::Size(), camera);
    return Platform::Get<IDisplay>().ReadPixels();
}

void Frame::SavePng(const Bitmap& bitmap, const std::string& file) {
    Platform::Get<IDisplay>().SavePng(bitmap, file);
}

int Frame::CaptureRate() {
    return Local<CaptureSettings>().Rate;
}

void Frame::SetCaptureRate(int framesPerSecond) {
    Local<CaptureSettings>().Rate = framesPerSecond;
}

ITexture* Frame::TextureOf(const RenderTexture& texture) {
    const auto& targets = Local<Textures>().Targets;
    // Looking up with [] would leave an empty entry behind.
    const auto found = targets.find(texture.Life());
    return found != targets.end() ? found->second.get() : nullptr;
}

} // namespace engine
