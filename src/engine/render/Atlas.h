#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/platform/Display.h"

#include <map>
#include <tuple>

namespace engine {

/// Where a picture lies in a texture.
struct AtlasRegion {
    ITexture* Texture = nullptr;
    /// The texture coordinates of its lower left corner, and the way from there to its upper right one.
    Vector2 UvOrigin;
    Vector2 UvSpan;
    /// For a glyph: its rectangle around the pen, in font sizes.
    Rect Bounds;
};

/// Rasterises sprites and glyphs when they are first shown at a size, into one shared texture that starts afresh when
/// it is full. Large pictures have textures of their own. A region is good until the next one is asked for.
class Atlas {
public:
    /// `Silhouette` is the shape in plain white.
    enum class Variant { Normal, Silhouette, Gray };

    Atlas(IDisplay& display, IRasterizer& rasterizer);

    /// `scale` is screen pixels for each of the sprite's own.
    AtlasRegion Get(const Sprite& sprite, float scale, Variant variant);
    /// `size` is in screen pixels, and `outline` is a fraction of it.
    AtlasRegion Get(Font font, char32_t character, float size, float outline);

    /// From now on, a sprite not yet drawn at its size is only noted, and shows as nothing.
    void Gather();
    /// Ends gathering, and draws the sprites it noted all at once, on a few threads. False if there were none, else
    /// what was shown while gathering should be shown again.
    bool DrawGathered();
    /// Ends gathering, and forgets what it noted.
    void StopGathering();

    /// Frees the large pictures that have not been shown for a while.
    void EndFrame();

    /// Raised before the shared texture is overwritten.
    Event<> Clearing;

private:
    /// A sprite's serial, which is never reused, so a picture read again is drawn again.
    using SpriteKey = std::tuple<uint64_t, int, Variant>;
    using GlyphKey = std::tuple<Font, char32_t, int, int>;

    struct LargePicture {
        std::unique_ptr<ITexture> Texture;
        AtlasRegion Region;
        int LastShown = 0;
    };

    /// A row of the shared texture that holds pictures of about one height.
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    struct Wanted {
        SpriteKey Key;
        const SpriteData* Sprite;
    };

    /// The width of a sprite's picture at the step of the key.
    static int WidthFor(const SpriteData& sprite, const SpriteKey& key);
    AtlasRegion Store(const SpriteData& sprite, const SpriteKey& key, BitmapView picture);
    AtlasRegion Pack(BitmapView bitmap);
    Shelf& ShelfFor(int width, int height);

    IDisplay& _display;
    IRasterizer& _rasterizer;
    std::unique_ptr<ITexture> _page;
    /// Every sprite is drawn here, since getting a large picture fresh memory takes longer than drawing it. Sprites
    /// gathered in a frame lie here one after another.
    Bitmap _scratch;
    std::vector<Shelf> _shelves;
    std::map<SpriteKey, AtlasRegion> _sprites;
    std::map<GlyphKey, AtlasRegion> _glyphs;
    std::map<SpriteKey, LargePicture> _large;
    bool _isGathering = false;
    /// In the order they were first asked for, which is the order they are stored in.
    std::vector<Wanted> _gathered;
    int _frame = 0;
};

} // namespace engine
