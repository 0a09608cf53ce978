/*
 * Turns characters into glyph bitmaps and spacing for the engine. The rasterizer opens FreeType
 * and each font on first use, picks the typeface that has the character, and passes the request
 * on. A typeface draws through FreeType and measures through HarfBuzz, each with its own view of
 * the same file. Measures are given as fractions of the font size, so one value serves at every
 * size, while bitmaps are made for the size asked.
 */
#include "host/graphics/Rasterizer.h"

#include "engine/core/Error.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <cstring>
#include <map>
#include <unordered_map>

namespace host {
namespace {

using namespace engine;

/// By `Font`.
constexpr std::array FontFiles{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
                               "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"};

// Ties a C library's release function to the deleter's type, so a handle need not store a function
// pointer.
template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

/// One font file: FreeType draws its glyphs and HarfBuzz spaces them.
class Typeface {
public:
    Typeface(FT_Library library, const char* file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face) != 0)
            Fail("Cannot open the font '{0}'. Are fonts-league-spartan and fonts-lato installed?", file);
        _face.reset(face);
        // The blob and the tables may be released when the constructor ends, because HarfBuzz
        // counts references and the font keeps what it needs.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        _shaper.reset(hb_font_create(tables.get()));
        // Loaded unscaled, so the metric is in font units: the top of the H at 700 with 1000 units
        // per em gives 0.7.
        FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
        _capitalHeight = InFontSizes(face->glyph->metrics.horiBearingY);
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(_face.get(), character) != 0; }
    float CapitalHeight() const { return _capitalHeight; }

    float Advance(char32_t character, char32_t next) {
        // The key holds the character in the upper 32 bits and the next one in the lower, so each
        // pair is shaped once. A next of 0 means that nothing follows.
        const auto [known, isNew] = _advances.try_emplace(uint64_t{character} << 32 | next);
        if (isNew)
            known->second = Shape(character, next);
        return known->second;
    }

    GlyphBitmap Rasterize(char32_t character, float size) const {
        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: size 24
        // becomes 1536. The zero width follows the height. If sizing or loading fails, the result
        // is an empty glyph.
        if (FT_Set_Char_Size(_face.get(), 0, math::RoundToInt(size * 64), 72, 72) != 0 ||
            FT_Load_Char(_face.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlotRec& glyph = *_face->glyph;
        Bitmap picture{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)};
        picture.Pixels.resize(static_cast<size_t>(picture.Width * picture.Height));
        Pixel* pixel = picture.Pixels.data();
        for (int y = 0; y < picture.Height; ++y) {
            // Rows are found by the pitch, which may be wider than the picture. The one coverage
            // byte is written to every byte of the pixel. A blank such as a space has no rows, and
            // nothing is copied.
            for (int x = 0; x < picture.Width; ++x)
                std::memset(pixel++, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x], sizeof(Pixel));
        }
        return {std::move(picture), glyph.bitmap_left, glyph.bitmap_top};
    }

private:
    float InFontSizes(long fontUnits) const { return static_cast<float>(fontUnits) / _face->units_per_EM; }

    float Shape(char32_t character, char32_t next) const {
        // Characters are drawn one by one, so they must not be measured as ligatures.
        static constexpr std::array<hb_feature_t, 2> Features{
            {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, 2}, {HB_TAG('c', 'a', 'l', 't'), 0, 0, 2}}};
        const std::array<uint32_t, 2> pair{character, next};
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        // The next character is shaped along only for its kerning. If A advances 650 units and a
        // following V pulls it in by 50, the first glyph's advance is 600, or 0.6 at 1000 units
        // per em.
        hb_buffer_add_utf32(buffer.get(), pair.data(), next != 0 ? 2 : 1, 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(_shaper.get(), buffer.get(), Features.data(), Features.size());
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // Only the first glyph counts. HarfBuzz's default scale is the face's units per em, so the
        // advance is in font units.
        return count > 0 ? InFontSizes(positions->x_advance) : 0;
    }

    Handle<FT_FaceRec, FT_Done_Face> _face;
    Handle<hb_font_t, hb_font_destroy> _shaper;
    std::unordered_map<uint64_t, float> _advances;
    float _capitalHeight = 0;
};

class Rasterizer final : public IRasterizer {
public:
    GlyphBitmap RasterizeGlyph(Font font, char32_t character, float size) override {
        return FaceWith(font, character).Rasterize(character, size);
    }

    float Advance(Font font, char32_t character, char32_t next) override {
        return FaceWith(font, character).Advance(character, next);
    }

    float CapitalHeight(Font font) override { return Face(font).CapitalHeight(); }

private:
    Typeface& Face(Font font) {
        if (!_library) {
            FT_Library library = nullptr;
            if (FT_Init_FreeType(&library) != 0)
                Fail("Cannot start FreeType");
            _library.reset(library);
        }
        // The typeface is built only if the font is not there yet. One that fails to open throws
        // and is not kept, so the next call tries again.
        return _faces.try_emplace(font, _library.get(), FontFiles.at(static_cast<size_t>(font))).first->second;
    }

    /// The body font has far more characters, and stands in for those that the other lacks.
    Typeface& FaceWith(Font font, char32_t character) {
        Typeface& face = Face(font);
        // A character that the body font lacks too is drawn as that font's missing glyph.
        return face.Has(character) ? face : Face(Font::Body);
    }

    // Declared before the faces so that it is destroyed after them: each face must be closed while
    // its library still exists.
    Handle<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::map<Font, Typeface> _faces;
};

} // namespace

std::shared_ptr<IRasterizer> MakeRasterizer() {
    return std::make_shared<Rasterizer>();
}

} // namespace host
