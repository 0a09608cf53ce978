/*
 * Converts colors between hex text and floats, going through whole bytes from 0 to 255 on the way.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    const size_t digits = text.size() == 3 || text.size() == 4 ? 1 : 2;
    if (digits == 2 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Alpha stays 255, fully opaque, when the text gives only three channels.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* first = text.data() + channel * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so ending early means a bad
        // channel.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // A single digit counts as if written twice: "f" is 15, and 15 * 17 = 255, as for "ff".
        bytes[channel] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex(bool withAlpha) const {
    const auto byte = [](float channel) {
        return fmt::format("{:02X}", math::RoundToInt(math::Clamp01(channel) * 255));
    };
    return byte(R) + byte(G) + byte(B) + (withAlpha ? byte(A) : "");
}

} // namespace engine
