/*
 * Lays out and draws rich text through one cache that is built on first use. `Parsed` parses and
 * measures the text, `Fitted` breaks it into lines at a font size suited to the object's current
 * size, and drawing, link lookup and the end position read that same block, so they agree on where
 * an item stands. The preferred sizes use the full font size instead, so shrinking never feeds
 * back into them. Setters that change the parsed or broken text drop the whole cache, and
 * references into it last only until then.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/RichText.h"
#include "engine/platform/Platform.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::max();
constexpr float ShrinkStep = 0.96f;
/// Lines have some air above and below, which may stick out of the rectangle. In font sizes.
constexpr float SpareLeading = 0.25f;
/// Keeps rounding from wrapping a text that was given exactly the width it asked for.
constexpr float WidthTolerance = 0.05f;

// At font size 40 a block 50 high still fits a room of 40, because 10 of it is spare leading. A
// block that had to split a word never fits, so `Fitted` goes on to a smaller size.
bool FitsIn(const TextBlock& block, Vector2 room) {
    return !block.BreaksWord && block.Size.x <= room.x && block.Size.y - block.FontSize * SpareLeading <= room.y;
}

/// A rectangle with no width or height sets no limit that way.
Vector2 RoomIn(Vector2 size, float outline) {
    // The outline takes room on both sides: a width of 200 with an outline of 2 leaves 196.05.
    // `PreferredWidth` adds the same two outlines, so the two must change together.
    return {size.x > 0 ? size.x - 2 * outline + WidthTolerance : Unlimited, size.y > 0 ? size.y : Unlimited};
}

} // namespace

REGISTER_COMPONENT(Label)

struct Label::Cache {
    RichText Text;
    float NaturalWidth = 0;
    std::optional<Vector2> HeightForWidth;
    std::optional<Vector2> FittedTo;
    TextBlock Fitted;
};

Label::Label() {
    SetRaycastTarget(false);
}

// Defined here because `unique_ptr` can delete a `Cache` only where that type is complete.
Label::~Label() = default;

void Label::OnAwake() {
    // The flags are read once, on waking; turning one on later does not register the label.
    if (_fitWidth || _fitHeight)
        KeepLaidOut(*this);
}

void Label::SetText(std::string text) {
    // Compared before the move below, so setting the same text again keeps the parse and the fit.
    if (text != _text)
        _cache.reset();
    _text = std::move(text);
}

std::string Label::PlainText() const {
    return Parsed().Text.Plain;
}

void Label::SetRichText(bool isRich) {
    _richText = isRich;
    _cache.reset();
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    // The natural width, the cached height and the fit were all broken at the old size.
    _cache.reset();
}

Label::Cache& Label::Parsed() const {
    if (!_cache) {
        RichText text = RichText::Parse(_text, _richText, _uppercase);
        text.Measure(Platform::Get<IRasterizer>(), _font);
        const float width = text.Break(_fontSize, Unlimited, _lineSpacing).Size.x;
        _cache = std::make_unique<Cache>(Cache{std::move(text), width});
    }
    return *_cache;
}

const TextBlock& Label::Fitted() const {
    Cache& cache = Parsed();
    const Vector2 size = Object().Size();
    // Only the size is compared, so a change to anything else the fit depends on has to drop the
    // cache.
    if (std::exchange(cache.FittedTo, size) == size)
        return cache.Fitted;
    const Vector2 room = RoomIn(size, _outline);
    const float smallest = !_shrink ? _fontSize : (_minFontSize > 0 ? _minFontSize : _fontSize * 0.4f);
    // From 44 it tries 42.24, then about 40.55, and so on down to 17.6 by default. The `max` makes
    // the last try exactly the smallest size, which is accepted whether it fits or not. Without
    // `_shrink` the first pass returns.
    for (float fontSize = _fontSize;; fontSize = std::max(fontSize * ShrinkStep, smallest)) {
        cache.Fitted = cache.Text.Break(fontSize, _wrap ? room.x : Unlimited, _lineSpacing);
        if (fontSize <= smallest || FitsIn(cache.Fitted, room))
            return cache.Fitted;
    }
}

bool Label::Overflows() const {
    return !FitsIn(Fitted(), RoomIn(Object().Size(), _outline));
}

float Label::PreferredWidth() const {
    return _text.empty() ? 0 : Parsed().NaturalWidth + 2 * _outline;
}

float Label::PreferredHeight(float width) const {
    if (_text.empty())
        return 0;
    Cache& cache = Parsed();
    // One width is remembered, which is enough for a layout that asks again each frame with the
    // same one.
    if (!cache.HeightForWidth || cache.HeightForWidth->x != width) {
        const float room = _wrap ? RoomIn(Vector2(width), _outline).x : Unlimited;
        cache.HeightForWidth = Vector2(width, cache.Text.Break(_fontSize, room, _lineSpacing).Size.y);
    }
    return cache.HeightForWidth->y;
}

/// The middle of the line's left end.
Vector2 Label::LineStart(const TextBlock& block, size_t line) const {
    const Rect area = Object().LocalRect();
    // Each line is aligned by its own width, but vertically the block moves as a whole. `_align`
    // is read afresh here, so changing it needs no cache reset.
    const Vector2 used(block.Lines[line].Width + 2 * _outline, block.Size.y);
    const Vector2 before = (area.Size() - used) * AlignmentShare(_align);
    return {area.Min.x + before.x + _outline, area.Max.y - before.y - block.Lines[line].Middle};
}

Vector2 Label::EndOfText() const {
    const TextBlock& block = Fitted();
    return LineStart(block, block.Lines.size() - 1) + Vector2(block.Lines.back().Width, 0);
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const {
    const auto point = Projection().PlaneOf(Object()).ToLocal(screenPoint);
    const TextBlock& block = Fitted();
    const RichText& text = Parsed().Text;
    // Without a point on the plane the loop never runs and no link is found.
    for (size_t index = 0; point && index < block.Lines.size(); ++index) {
        const TextLine& line = block.Lines[index];
        Vector2 pen = LineStart(block, index);
        for (size_t i = line.Begin; i < line.End; ++i) {
            const TextItem& item = text.Items[i];
            const float width = item.Advance * block.FontSize;
            if (item.Link &&
                Rect{pen - Vector2(0, line.Height / 2), pen + Vector2(width, line.Height / 2)}.Contains(*point))
                return text.Links[*item.Link];
            pen.x += width;
        }
    }
    return std::nullopt;
}

void Label::Draw(Painter& painter) const {
    // `shrunk` below divides by `_fontSize`.
    if (_text.empty() || _fontSize <= 0)
        return;
    const TextBlock& block = Fitted();
    const std::vector<TextItem>& items = Parsed().Text.Items;
    const Plane plane = painter.View().PlaneOf(Object());
    const Color tint = CurrentPaint().Tint;
    const float shrunk = block.FontSize / _fontSize;
    // Half a capital's height below the line's middle, so capitals are centred on it. It ignores
    // `item.Scale`, so items of different sizes share a baseline.
    const float toBaseline = Platform::Get<IRasterizer>().CapitalHeight(_font) * block.FontSize / 2;

    // With a `backing` colour this draws the grown shapes that lie behind the text.
    const auto drawLayer = [&](Vector2 offset, std::optional<Color> backing) {
        for (size_t index = 0; index < block.Lines.size(); ++index) {
            Vector2 pen = LineStart(block, index) + offset - Vector2(0, toBaseline);
            for (size_t i = block.Lines[index].Begin; i < block.Lines[index].End; ++i) {
                const TextItem& item = items[i];
                const float size = block.FontSize * item.Scale;
                // `LinkAt` steps by this same product; if they differ, links no longer lie under
                // their glyphs.
                const float advance = item.Advance * block.FontSize;
                const Color own = item.Tint ? item.Tint->WithAlpha(item.Tint->A * tint.A) : tint;
                // Squaring the alpha keeps the backing from showing through fading text.
                const Color color = backing ? backing->WithAlpha(backing->A * own.A * own.A) : own;
                if (item.Icon && !backing) {
                    // Half the icon's extent, with its proportions kept: a 64 by 32 icon reaches
                    // twice as far sideways as up.
                    const Vector2 reach = item.Icon.Size() / item.Icon.Size().y * (RichText::IconHeight * size / 2);
                    const Vector2 center = pen + Vector2(advance / 2, toBaseline);
                    painter.DrawSprite(item.Icon, plane, {center - reach, center + reach}, {Color().WithAlpha(tint.A)});
                } else if (!item.Icon && !item.IsBlank()) {
                    // The growth shrinks with the text. The shadow layer grows too, so it matches
                    // the outlined shape.
                    painter.DrawGlyph(_font, item.Character, plane, pen, size, backing ? _outline * shrunk : 0, color);
                }
                if (item.IsUnderlined && !backing)
                    painter.DrawSprite(
                        {}, plane, {pen - Vector2(0, size * 0.18f), pen + Vector2(advance, size * -0.11f)}, {color});
                pen.x += advance;
            }
        }
    };
    // Back to front: shadow, outline, then the text itself.
    if (_shadow != Vector2())
        drawLayer(_shadow * shrunk, _shadowColor);
    if (_outline > 0)
        drawLayer({}, _outlineColor);
    drawLayer({}, std::nullopt);
}

} // namespace engine
