#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/platform/Display.h"

namespace engine {

struct TextBlock;

/// Rich text in a rectangle. It wraps between words and shrinks until it fits. Tags: <color=red>, <color=#rrggbb> or a
/// palette name; <size=120%>; <sprite name="gold_icon">; <link=id>; <u>; <br>.
class Label final : public Graphic, public ILayoutContent {
public:
    Label();
    ~Label() override;

    void Draw(Painter& painter) const override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text without its tags.
    std::string PlainText() const;
    void SetRichText(bool isRich);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment) { _align = alignment; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
    /// Whether the text is too large for the rectangle even at its smallest.
    bool Overflows() const;
    /// The middle of the right end of the last line, in the object's own space.
    Vector2 EndOfText() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool Fits(int axis) const override { return axis == 0 ? _fitWidth : _fitHeight; }

private:
    struct Cache;

    void OnAwake() override;
    Cache& Parsed() const;
    const TextBlock& Fitted() const;
    Vector2 LineStart(const TextBlock& block, size_t line) const;

    std::string _text;
    Font _font = Font::Display;
    float _fontSize = 44;
    /// The smallest size it shrinks to; 0 means two fifths of `_fontSize`.
    float _minFontSize = 0;
    Alignment _align = Alignment::Center;
    bool _wrap = true;
    bool _shrink = true;
    bool _richText = true;
    bool _uppercase = false;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor = Color::FromBytes(43, 27, 61);
    /// The shadow's offset, y up.
    Vector2 _shadow;
    Color _shadowColor = Color::FromBytes(43, 27, 61);
    bool _fitWidth = false;
    bool _fitHeight = false;
    mutable std::unique_ptr<Cache> _cache;

    FIELDS_WITH_BASE(Graphic, _text, _font, _fontSize, _minFontSize, _align, _wrap, _shrink, _richText, _uppercase,
                     _lineSpacing, _outline, _outlineColor, _shadow, _shadowColor, _fitWidth, _fitHeight)
};

} // namespace engine
