#pragma once

#include "engine/assets/Sprite.h"
#include "engine/platform/Display.h"

namespace engine {

/// A character or an inline sprite. Its lengths are in font sizes.
struct TextItem {
    char32_t Character = 0;
    Sprite Icon;
    std::optional<Color> Tint;
    float Scale = 1;
    float Advance = 0;
    /// An index into `RichText::Links`.
    std::optional<size_t> Link;
    bool IsUnderlined = false;

    bool IsBlank() const { return Character == U' ' || Character == U'\n'; }
};

/// The items from `Begin` up to `End`. `Middle` is measured down from the top of the block.
struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float Middle = 0;
    float Height = 0;
};

/// A text broken into lines at one font size.
struct TextBlock {
    float FontSize = 0;
    Vector2 Size;
    std::vector<TextLine> Lines;
    bool BreaksWord = false;
};

/// A text with its tags read and its characters measured. What is not a known tag stays as text.
struct RichText {
    /// The height of an inline sprite, in font sizes.
    static constexpr float IconHeight = 1.1f;

    std::vector<TextItem> Items;
    std::vector<std::string> Links;
    std::string Plain;

    static RichText Parse(std::string_view text, bool readsTags, bool isUppercase);
    void Measure(IRasterizer& rasterizer, Font font);
    TextBlock Break(float fontSize, float maxWidth, float lineSpacing) const;
};

} // namespace engine
