#pragma once

#include "engine/platform/Display.h"

#include <SDL.h>

namespace host {

/// Draws through SDL, in a window or into a picture that nobody sees. It opens when it is first used.
class SdlDisplay final : public engine::IDisplay {
public:
    enum class Kind { Window, Offscreen };

    explicit SdlDisplay(Kind kind) : _kind(kind) {}
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    std::unique_ptr<engine::ITexture> CreateTexture(int width, int height, bool isTarget) override;
    void Begin(engine::ITexture* target, engine::Pixel background) override;
    void Draw(engine::ITexture& texture, std::span<const engine::DisplayVertex> triangles,
              const engine::Rect& clip) override;
    engine::Bitmap ReadPixels() override;
    void SavePng(const engine::Bitmap& bitmap, const std::string& file) override;
    /// A window is watched unless the video driver shows nothing; a picture that a tool reads is.
    bool IsWatched() override;

    /// Makes the engine's screen the upright part of the window.
    void FitScreen();
    /// From fractions of the window, y down, to the engine's screen pixels.
    engine::Vector2 ToScreen(engine::Vector2 windowFraction) const;
    /// In the units of mouse events.
    engine::Vector2 WindowSize() const;
    /// Fills the rest of the window and shows the frame.
    void Present(bool waitsForScreen);

private:
    SDL_Renderer* Renderer();
    void Open();
    void KeepInside(const SDL_Rect& usable);
    void DrawSurround();

    Kind _kind;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    engine::Vector2 _outputSize{1};
    SDL_Rect _viewport{};
    bool _waitsForScreen = true;
    std::unique_ptr<engine::ITexture> _offscreen;
};

} // namespace host
