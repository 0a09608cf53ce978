/*
 * Turns tagged UTF-8 text into lines that are ready to be drawn. `Parse` runs a `Parser`, which
 * keeps the current style in `_style` and stamps a copy of it on each item it adds. `Measure` then
 * fills in the advances, which are 0 until then, so it has to come before `Break`. `Break` changes
 * nothing in the text, so one measured text can be broken at several font sizes and widths.
 */
#include "engine/canvas/RichText.h"

#include "engine/assets/Theme.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr float LineHeight = 1.15f;
constexpr float IconGap = 0.1f;
/// Wider than the fonts' own, which an outline would close up.
constexpr float SpaceWidth = 0.28f;

/// For the names that the palette does not define.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> BasicColors{{
    {"red", "#ff4d4d"},
    {"green", "#5fe04a"},
    {"blue", "#408cff"},
    {"yellow", "#ffe14d"},
    {"orange", "#ff9d2e"},
    {"purple", "#b866ff"},
    {"grey", "#a0a0a0"},
    {"white", "#ffffff"},
    {"black", "#000000"},
}};

// The palette comes before the basic names and so can redefine them. An unknown name gives no
// color, and `ReadTag` then leaves the whole tag in the text.
std::optional<Color> ColorNamed(std::string_view name) {
    if (name.starts_with('#'))
        return Color::FromHex(name);
    if (const auto color = Theme::Current().FindColor(name))
        return color;
    for (const auto& [basic, hex] : BasicColors) {
        if (basic == name)
            return Color::FromHex(hex);
    }
    return std::nullopt;
}

/// Cuts one UTF-8 character off the front.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. At least this byte is consumed even when it is malformed, so the
    // loop in `Run` always advances.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length, with 0 for ASCII and 1 for a stray
    // continuation byte. E2 82 AC has three, so the mask 0x0F leaves 2, and two steps of six bits
    // make 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not fit is left in place, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

class Parser {
public:
    RichText Run(std::string_view text, bool readsTags, bool isUppercase) {
        while (!text.empty()) {
            const size_t close = readsTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
            // When the tag is refused, only its '<' is taken as a character below and the rest
            // follows as ordinary text.
            if (close != std::string_view::npos && ReadTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            const std::string_view before = text;
            char32_t character = TakeCharacter(text);
            // `Plain` gets the source bytes, before the changes to case, tabs and carriage returns
            // that the items see.
            _result.Plain += before.substr(0, before.size() - text.size());
            if (isUppercase && character >= U'a' && character <= U'z')
                character -= U'a' - U'A';
            if (character != U'\r')
                Add(character == U'\t' ? U' ' : character);
        }
        return std::move(_result);
    }

private:
    TextItem& Add(char32_t character) {
        TextItem& item = _result.Items.emplace_back(_style);
        item.Character = character;
        return item;
    }

    bool ReadTag(std::string_view tag) {
        // The name is all that precedes the '=', so it may hold a space, as "sprite name" does.
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const auto quoted = strings::Words(equals == std::string_view::npos ? "" : tag.substr(equals + 1), "\"'");
        const std::string_view value = quoted.empty() ? "" : quoted.front();

        if (name == "color") {
            const auto color = ColorNamed(value);
            // The outer color is kept even when it is none, so that each closing tag returns to
            // exactly what was there before. Sizes do not nest: "/size" goes straight back to 1.
            if (color)
                _outerColors.push_back(std::exchange(_style.Tint, color));
            return color.has_value();
        }
        if (name == "size") {
            // Only percentages count: "150%" gives a scale of 1.5, while a bare "150" leaves the
            // tag in the text.
            const auto percent =
                value.ends_with('%') ? strings::ParseReal(value.substr(0, value.size() - 1)) : std::nullopt;
            if (percent)
                _style.Scale = static_cast<float>(*percent) / 100;
            return percent.has_value();
        }
        if (name == "/color") {
            if (!_outerColors.empty()) {
                _style.Tint = _outerColors.back();
                _outerColors.pop_back();
            }
        } else if (name == "/size") {
            _style.Scale = 1;
        } else if (name == "link") {
            // The size before the link is added is the index that it will have.
            _style.Link = _result.Links.size();
            _result.Links.emplace_back(value);
        } else if (name == "/link") {
            _style.Link.reset();
        } else if (name == "u" || name == "/u") {
            _style.IsUnderlined = name == "u";
        } else if (name == "br") {
            Add(U'\n');
            _result.Plain += '\n';
        } else if (name == "sprite name") {
            AddIcon(value);
        } else {
            // Both fonts are bold already.
            return name == "b" || name == "/b";
        }
        return true;
    }

    void AddIcon(std::string_view name) {
        // The character 0 keeps an icon from counting as blank. An unknown name is logged and adds
        // no item, but its tag is still consumed.
        if (const Sprite icon = Sprite::FindByName(name))
            Add(0).Icon = icon;
        else
            Log::Error("Missing asset: no sprite is named '{0}'", name);
    }

    RichText _result;
    TextItem _style;
    std::vector<std::optional<Color>> _outerColors;
};

} // namespace

RichText RichText::Parse(std::string_view text, bool readsTags, bool isUppercase) {
    return Parser().Run(text, readsTags, isUppercase);
}

void RichText::Measure(IRasterizer& rasterizer, Font font) {
    for (size_t i = 0; i < Items.size(); ++i) {
        TextItem& item = Items[i];
        const char32_t next = i + 1 < Items.size() ? Items[i + 1].Character : 0;
        // The width follows the sprite's proportions: one of 64 by 32 advances 1.1 * 2 + 0.1 = 2.3
        // font sizes. A line feed keeps its advance of 0.
        if (item.Icon)
            item.Advance = (IconHeight * item.Icon.Size().x / item.Icon.Size().y + IconGap) * item.Scale;
        else if (item.Character == U' ')
            item.Advance = SpaceWidth * item.Scale;
        else if (item.Character != U'\n')
            item.Advance = rasterizer.Advance(font, item.Character, next) * item.Scale;
    }
}

TextBlock RichText::Break(float fontSize, float maxWidth, float lineSpacing) const {
    TextBlock block{fontSize};
    const auto addLine = [&](size_t begin, size_t end) {
        TextLine line{begin, end};
        // An empty line has no items to take a scale from, yet must still have a height.
        float scale = begin == end ? 1 : 0;
        for (size_t i = begin; i < end; ++i) {
            line.Width += Items[i].Advance * fontSize;
            scale = std::max(scale, Items[i].Scale);
        }
        line.Height = fontSize * scale * LineHeight * lineSpacing;
        line.Middle = block.Size.y + line.Height / 2;
        block.Size = {std::max(block.Size.x, line.Width), block.Size.y + line.Height};
        block.Lines.push_back(line);
    };

    size_t begin = 0;
    std::optional<size_t> lastSpace;
    float width = 0;
    for (size_t i = 0; i < Items.size();) {
        const TextItem& item = Items[i];
        width += item.Advance * fontSize;
        if (item.Character == U' ')
            lastSpace = i;
        if (item.Character == U'\n') {
            addLine(begin, i++);
        } else if (width <= maxWidth || item.IsBlank() || i == begin) {
            // A blank may hang over the edge without starting a new line. The first item of a line
            // stays even if it is too wide, or the loop would never get past it.
            ++i;
            continue;
        } else if (lastSpace) {
            // The space is left out of both lines, and the items after it are measured again. If
            // each item is 1 wide and the limit is 10, "aaaa bbbbbb" overflows at item 10, ends
            // its first line at item 4 and goes on from 5.
            addLine(begin, *lastSpace);
            i = *lastSpace + 1;
        } else {
            addLine(begin, i);
            block.BreaksWord = true;
        }
        begin = i;
        lastSpace.reset();
        width = 0;
    }
    // This adds the last line, which is empty for an empty text or after a final line feed.
    addLine(begin, Items.size());
    return block;
}

} // namespace engine
