#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and alpha from 0 to 1. The default is white, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    /// "RRGGBB" or "RRGGBBAA", without the hash.
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(const Color& other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace engine
