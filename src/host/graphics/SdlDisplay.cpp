/*
 * Draws textured triangles through SDL's renderer, into a visible window or, with a hidden one,
 * into a texture that can be read back. Video, window and renderer open in that order at the first
 * call that needs them. In a window, FitScreen measures the output first and sets the viewport and
 * size that Begin, ToScreen and DrawSurround read. A frame is then Begin, its Draw calls and
 * Present; a picture ends with ReadPixels instead.
 */
#include "host/graphics/SdlDisplay.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "host/graphics/WindowPlacement.h"

#include <SDL_image.h>

/// The graphics drivers keep memory for good, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libgallium\nleak:libdbus\nleak:libX11\n";
}

namespace host {
namespace {

using namespace engine;

// The shapes that the game's screen may take, as width over height.
constexpr float WidestScreen = Screen::DesignSize.x / Screen::DesignSize.y;
constexpr float NarrowestScreen = 0.42f;

constexpr SDL_Color SurroundNear{16, 12, 32, 255};
constexpr SDL_Color SurroundFar{52, 40, 96, 255};

template <class T>
T* Checked(T* made, std::string_view what) {
    if (!made)
        Fail("Cannot create {0}: {1}", what, SDL_GetError());
    return made;
}

class SdlTexture final : public ITexture {
public:
    SdlTexture(SDL_Renderer* renderer, int width, int height, bool isTarget)
        : _texture(
              Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                        isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height),
                      "a texture"),
              SDL_DestroyTexture) {
        // Colours come already multiplied by their alpha, so the source is added whole.
        // Half-transparent white, stored as 128 in all four channels, gives 128 over black;
        // ordinary blending would multiply by alpha once more and give 64.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(_texture.get(), premultiplied) != 0)
            Fail("The game needs OpenGL to draw: {0}", SDL_GetError());
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    }

    // The cast is unchecked, so the texture must come from CreateTexture here. Null stays null,
    // which SDL takes as the window when it sets a target.
    static SDL_Texture* Of(ITexture* texture) {
        return texture ? static_cast<SdlTexture*>(texture)->_texture.get() : nullptr;
    }

    // Rows must be packed without padding, four bytes to a pixel, since the pitch is taken from
    // the width.
    void Write(int x, int y, BitmapView pixels) override {
        const SDL_Rect area{x, y, pixels.Width, pixels.Height};
        SDL_UpdateTexture(_texture.get(), &area, pixels.Pixels, pixels.Width * 4);
    }

private:
    // Belongs to the renderer that made it, so it has to be destroyed before that renderer is.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
};

/// Video stays up for the rest of the process: drivers do not take well to being unloaded and loaded again.
void StartVideo(SdlDisplay::Kind kind) {
    // The first display to get here decides the driver; a later one of another kind uses what is
    // already up.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    if (kind == SdlDisplay::Kind::Offscreen) {
        // SDL reads the driver's name while it starts, so this comes before SDL_InitSubSystem. The
        // override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL would otherwise repeat touches as mouse events, and SdlEvents would post one finger
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open the display: {0}", SDL_GetError());
    // With no desktop, SDL quietly falls back to a window that nobody can see.
    if (kind == SdlDisplay::Kind::Window && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        Log::Warning("No desktop was found, so the game is running unseen. Press Ctrl+C to quit.");
    // Holds a reference of its own to the OpenGL library, so that destroying the last window does
    // not unload it.
    SDL_GL_LoadLibrary(nullptr);
}

} // namespace

// The order matters: the offscreen texture needs its renderer, and the renderer its window. As a
// member, the texture would otherwise outlive both.
SdlDisplay::~SdlDisplay() {
    _offscreen.reset();
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
}

bool SdlDisplay::IsWatched() {
    if (_kind != Kind::Window)
        return true;
    // The driver's name is enough for the answer, so video starts but no window opens.
    StartVideo(_kind);
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

// Once this has returned, `_renderer` is set, which is why the methods below call it first and
// then use the field.
SDL_Renderer* SdlDisplay::Renderer() {
    if (!_renderer)
        Open();
    return _renderer;
}

void SdlDisplay::Open() {
    StartVideo(_kind);
    // Stands in where SDL cannot tell the desktop's bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The hidden window's size does not matter, since Begin sends offscreen frames to a texture of
    // the screen's size.
    const SDL_Rect place = _kind == Kind::Window ? PlaceFirstWindow(desktop, WidestScreen)
                                                 : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 36, 64};
    const Uint32 flags = _kind == Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    // A window left by an attempt that made no renderer is used again.
    if (!_window) {
        _window =
            Checked(SDL_CreateWindow("Castle Defence", place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL),
                    "a window");
        if (_kind == Kind::Window)
            KeepInside(desktop);
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    // Waiting for the screen starts on in a window, to agree with the first value of
    // `_waitsForScreen`; Present only acts on a change.
    const Uint32 pacing = _kind == Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer = Checked(SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing),
                        "a renderer");
}

// A window manager may give the window back the size that it had on a larger screen.
void SdlDisplay::KeepInside(const SDL_Rect& usable) {
    SDL_Rect given{};
    SDL_GetWindowPosition(_window, &given.x, &given.y);
    SDL_GetWindowSize(_window, &given.w, &given.h);
    const SDL_Rect fitted = FitInside(given, usable);
    if (fitted.w != given.w || fitted.h != given.h)
        SDL_SetWindowSize(_window, fitted.w, fitted.h);
    if (fitted.x != given.x || fitted.y != given.y)
        SDL_SetWindowPosition(_window, fitted.x, fitted.y);
}

std::unique_ptr<ITexture> SdlDisplay::CreateTexture(int width, int height, bool isTarget) {
    return std::make_unique<SdlTexture>(Renderer(), width, height, isTarget);
}

// A null target means the window or, offscreen, the texture kept for it, which is made anew when
// the engine's screen changes size.
void SdlDisplay::Begin(ITexture* target, Pixel background) {
    if (!target && _kind == Kind::Offscreen) {
        if (!_offscreen || _outputSize != Screen::Size()) {
            _outputSize = Screen::Size();
            _offscreen = CreateTexture(math::RoundToInt(_outputSize.x), math::RoundToInt(_outputSize.y), true);
        }
        target = _offscreen.get();
    }
    SDL_SetRenderTarget(Renderer(), SdlTexture::Of(target));
    // Comes after the target is set, because SDL changes the viewport along with the target. Null
    // covers the whole texture.
    SDL_RenderSetViewport(_renderer, target ? nullptr : &_viewport);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, background[0], background[1], background[2], background[3]);
    // SDL clears the whole target whatever the viewport, so the sides of a window also take this
    // colour until DrawSurround paints them.
    SDL_RenderClear(_renderer);
}

void SdlDisplay::Draw(ITexture& texture, std::span<const DisplayVertex> triangles, const Rect& clip) {
    // Both edges are rounded, rather than the size, so that clips which share an edge meet without
    // a gap or an overlap. From 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
    const glm::ivec2 min(glm::round(clip.Min));
    const glm::ivec2 size = glm::ivec2(glm::round(clip.Max)) - min;
    if (triangles.empty() || size.x <= 0 || size.y <= 0)
        return;
    const SDL_Rect scissor{min.x, min.y, size.x, size.y};
    SDL_RenderSetClipRect(Renderer(), &scissor);
    const DisplayVertex& first = triangles.front();
    constexpr int Stride = sizeof(DisplayVertex);
    // Position, colour and texture coordinates lie interleaved in one array, so each pointer
    // starts in the first vertex and steps by a whole one. There are no indices: every three
    // vertices in a row make a triangle.
    if (SDL_RenderGeometryRaw(_renderer, SdlTexture::Of(&texture), &first.Position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.Color), Stride, &first.Uv.x, Stride,
                              static_cast<int>(triangles.size()), nullptr, 0, 0) != 0)
        Fail("Cannot draw: {0}", SDL_GetError());
}

// Reads the viewport of the current target, so it belongs after the drawing and before Present,
// which resets the viewport.
Bitmap SdlDisplay::ReadPixels() {
    SDL_Rect area{};
    SDL_RenderGetViewport(Renderer(), &area);
    Bitmap bitmap{area.w, area.h, std::vector<Pixel>(static_cast<size_t>(area.w * area.h))};
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), area.w * 4) != 0)
        Fail("Cannot read the picture back: {0}", SDL_GetError());
    return bitmap;
}

void SdlDisplay::SavePng(const Bitmap& bitmap, const std::string& file) {
    std::vector<Pixel> straight = bitmap.Pixels;
    auto* const bytes = reinterpret_cast<uint8_t*>(straight.data());
    for (uint8_t *pixel = bytes, *end = bytes + straight.size() * 4; pixel != end; pixel += 4) {
        // PNG keeps colours that are not multiplied by alpha, so they are divided by it: 64 at
        // alpha 128 becomes 127. Alpha 255 needs no change, and 0 would divide by zero.
        for (int channel = 0; channel < 3 && pixel[3] != 255 && pixel[3] != 0; ++channel)
            pixel[channel] = static_cast<uint8_t>(std::min(pixel[channel] * 255 / pixel[3], 255));
    }
    // The surface borrows the bytes of `straight`, which must live until the file is written.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, bitmap.Width, bitmap.Height, 32, bitmap.Width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail("Cannot write '{0}': {1}", file, SDL_GetError());
}

void SdlDisplay::FitScreen() {
    glm::ivec2 output;
    // With a texture as target, SDL would report that texture's size instead of the window's.
    SDL_SetRenderTarget(Renderer(), nullptr);
    SDL_GetRendererOutputSize(_renderer, &output.x, &output.y);
    // At least one pixel each way, so that no later step works with an empty screen.
    _outputSize = glm::max(Vector2(output), Vector2(1));
    // Each side is limited by the other. Where only the narrowest shape limits it, an output of
    // 1000 by 3000 gives a height of 1000 / 0.42, rounded up to 2381, and the viewport starts 309
    // pixels down.
    const glm::ivec2 size(
        glm::ceil(glm::min(_outputSize, Vector2(_outputSize.y * WidestScreen, _outputSize.x / NarrowestScreen))));
    _viewport = {(output.x - size.x) / 2, (output.y - size.y) / 2, size.x, size.y};
    Screen::SetSize(size);
}

Vector2 SdlDisplay::ToScreen(Vector2 windowFraction) const {
    // The engine's y runs up from the viewport's bottom: 250 pixels below the top of a viewport
    // 1000 high is 750. Points beside the viewport come out negative or past its size.
    const Vector2 pixel = windowFraction * _outputSize - Vector2(_viewport.x, _viewport.y);
    return {pixel.x, static_cast<float>(_viewport.h) - pixel.y};
}

Vector2 SdlDisplay::WindowSize() const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

/// The sides darken toward the screen, which makes it seem to stand in front of them.
void SdlDisplay::DrawSurround() {
    // The sides are given in pixels of the whole window, outside the viewport that Begin set.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    const auto drawSide = [&](int near, float far) {
        const auto edge = static_cast<float>(near);
        const std::array<SDL_Vertex, 4> corners{{{{edge, 0}, SurroundNear},
                                                 {{far, 0}, SurroundFar},
                                                 {{far, _outputSize.y}, SurroundFar},
                                                 {{edge, _outputSize.y}, SurroundNear}}};
        constexpr std::array Order{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, nullptr, corners.data(), corners.size(), Order.data(), Order.size());
    };
    // Where the screen fills the window's width, both edges coincide and nothing shows.
    drawSide(_viewport.x, 0);
    drawSide(_viewport.x + _viewport.w, _outputSize.x);
}

void SdlDisplay::Present(bool waitsForScreen) {
    if (std::exchange(_waitsForScreen, waitsForScreen) != waitsForScreen)
        SDL_RenderSetVSync(Renderer(), waitsForScreen ? 1 : 0);
    DrawSurround();
    SDL_RenderPresent(_renderer);
}

} // namespace host
